// Starts a test HTTP server, prints its process id and ends without stopping it, as a test
// process does that leaves a shared server to the end of the process.
#include "support/test_http_server.h"

#include <cstdio>
#include <unistd.h>

int main() {
    auto* server = new TestHttpServer; // never destroyed
    std::printf("%lld\n", static_cast<long long>(server->process_id()));
    std::fflush(stdout);
    _exit(0);
}
