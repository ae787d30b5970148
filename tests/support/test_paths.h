#pragma once
// Folders of the source and build trees, as the test runner passes them.

#include <QString>

namespace test_paths {
QString source_dir();  // the project's source tree
QString build_dir();   // the build tree (holds daneth-player)
QString support_dir(); // tests/support
QString program();     // build/daneth-player
// A folder for generated files shared by the tests of one build (media, certificates).
QString generated_dir();
// The file that the dynamic loader opens for `soname` ("libz.so.1"); empty when none.
QString shared_library_file(const char* soname);
} // namespace test_paths
