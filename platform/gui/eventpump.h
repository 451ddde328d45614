#pragma once

// The event pump needs nothing of the widgets; it lives in platform/core so libraries without widgets use it too.
#include "platform/core/eventpump.h"
