/*
 * Checks that a VyxArray takes objects up to the first null, holds a reference per entry and gives
 * them back when destroyed.
 */
#include "support/Matchers.h"
#include "toolkit/VyxArray.h"

namespace shopday {
namespace {

TEST(VyxArray, AListEndsAtItsFirstNull) {
    Stage stage;
    Ref* a = make<Ref>();
    Ref* b = make<Ref>();
    EXPECT_THAT(VyxArray::setObjects(a, b, nullptr, a)->objects, ElementsAre(a, b));
    EXPECT_FALSE(VyxArray::setObjects(nullptr, a));
}

TEST(VyxArray, HoldsItsObjectsWhileItLivesAndGivesNullPastTheEnd) {
    const RefPtr<Ref> object = new Ref;
    {
        VyxArray array;
        array.initWithObjects({object});
        array.setObject(object);
        // One reference is the test's own and two are the array's, which counts the same object
        // twice.
        EXPECT_EQ(object->referenceCount(), 3);
        EXPECT_EQ(array.fetchObject(1), object.get());
        EXPECT_FALSE(array.fetchObject(array.fetchObjectCount()));
    }
    EXPECT_EQ(object->referenceCount(), 1);
}

}  // namespace
}  // namespace shopday
