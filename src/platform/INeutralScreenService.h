#pragma once

namespace clamber {

// The age screen's service. It has no operations: the boot shows the age screen through the screen service.
class INeutralScreenService {
public:
    virtual ~INeutralScreenService() = default;
};

}  // namespace clamber
