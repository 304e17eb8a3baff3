#pragma once

// Everything a game task uses.
#include "engine/tasks/CancellationToken.h"
#include "engine/tasks/CancellationTokenSource.h"
#include "engine/tasks/FirstAsync.h"
#include "engine/tasks/OperationCanceledException.h"
#include "engine/tasks/Scheduler.h"
#include "engine/tasks/Task.h"
#include "engine/tasks/TaskCompletionSource.h"
#include "engine/tasks/WhenAll.h"
#include "engine/tasks/WhenAny.h"
