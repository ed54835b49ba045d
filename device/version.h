#pragma once

// The console's version: "2.23.06." followed by the build number.
#define QUELMAR_VERSION_BASE "2.23.06."
#define QUELMAR_VERSION_BUILD "113"
