/*
 * Derives a class from ISaveService without adding any members.
 */
#pragma once

#include "meta/ISaveService.h"

namespace clamber {

class SaveService : public ISaveService {};

}  // namespace clamber
