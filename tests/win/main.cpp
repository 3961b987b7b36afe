// The Windows tests run in one process under Wine: the common controls are registered once, and every
// message box is answered by the test that expects it.
#include <gtest/gtest.h>

#include "win/Ui.hpp"

int wmain(int argc, wchar_t** argv) {
    vorlix::win::init_common_controls();
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
