// The folders the tests read their fixtures and the sample collections from,
// set when the environment does not give them.
#include <cstdlib>

namespace {

struct TestEnvironment {
    TestEnvironment()
    {
        setenv("ZELVO_TEST_DATA", ZELVO_TEST_DATA_DIR, 0);
        setenv("ZELVO_SAMPLE_HOME", ZELVO_SAMPLE_HOME_DIR, 0);
    }
} environment;

} // namespace
