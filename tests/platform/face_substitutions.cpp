// The face substitutions a program installs through the framework, as the game does for the
// Windows face names its window asks for: installed once for the whole platform suite, before
// its first test, so that every font test sees the faces a program's window shows.
#include "platform/graphics.h"

#include <gtest/gtest.h>

namespace {

class FaceSubstitutions : public ::testing::Environment {
public:
    void SetUp() override {
        platform::SubstituteFace("ＭＳ ゴシック", "IPAGothic");
        platform::SubstituteFace("ＭＳ Ｐゴシック", "IPAPGothic");
        platform::SubstituteFace("Tahoma", "DejaVu Sans");
    }
};

const ::testing::Environment* const Installed =
    ::testing::AddGlobalTestEnvironment(new FaceSubstitutions);

} // namespace
