#include "workers/worker_test_util.h"

namespace worker_test {

TestHttpServer& server() {
    static TestHttpServer* s = new TestHttpServer; // ends with the process (its input closes)
    return *s;
}

} // namespace worker_test
