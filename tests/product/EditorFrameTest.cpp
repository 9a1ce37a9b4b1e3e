#include "support/editor/EditorTest.h"

namespace ondrima {
namespace {

TEST_F(EditorTest, Look) {
    Drag(Graph(), GraphPoint(200, 0.1), GraphPoint(2000, 0.5));
    Screenshot(Editor(), u"editor");
}

}  // namespace
}  // namespace ondrima
