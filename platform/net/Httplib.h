#pragma once
// The one way the platform includes cpp-httplib. Every target links the pkg-config module, which
// defines the TLS feature macros for all of them alike: a file that saw the header without them
// would break the one-definition rule silently.
#ifndef CPPHTTPLIB_OPENSSL_SUPPORT
#error "cpp-httplib must be built with TLS: link the pkg-config module cpp-httplib"
#endif
#include <httplib.h>
