// The model store: every process-wide global of the system.
#pragma once

#include "store/arrays.h"
#include "store/flow_outcome.h"
#include "store/log.h"
#include "store/parameters.h"
#include "store/qzalloc.h"
#include "store/records.h"
#include "store/status.h"
