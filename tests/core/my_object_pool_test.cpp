/*
 * Checks that pooled objects are reused before new ones are made, and that the pool itself is
 * found through its scene. The list of objects belongs to the caller and is handed to every call;
 * the pool searches it for a free object and appends to it when there is none.
 */
#include "core/my_object_pool.hpp"

#include <gmock/gmock.h>

#include "core/singleton.hpp"
#include "platform/physics/collider.hpp"
#include "support/sandbox.hpp"

namespace inkpaw {
namespace {

// Starts switched off, so a test can tell whether it was the pool that switched the object on.
void HiddenBox(GameObject& object) {
    object.Add<BoxCollider>();
    object.SetActive(false);
}

class ObjectPool : public testing::Test {
protected:
    // Away from the origin, so that a local position and a world position cannot be mistaken for
    // each other.
    ObjectPool() { parent.SetPosition({10, 0}); }

    // Has to be declared first, because the pool and the parent below are taken from its scene.
    Sandbox sandbox;
    _MyObjectPool& pool = _Singleton<_MyObjectPool>::Instance(sandbox.scene());
    Transform& parent = sandbox.scene().Create("parent").transform();
    std::vector<GameObject*> objects;
};

TEST_F(ObjectPool, GrowsWithoutLimitAndReusesTheFirstFreeObject) {
    for (int i = 0; i < 300; ++i) pool.SpawnerPool(HiddenBox, objects, {1, 2}, &parent);
    ASSERT_EQ(objects.size(), 300u);
    // The position is in world units: the parent at x = 10 does not shift it.
    EXPECT_EQ(objects.back()->transform().position(), Vector2(1, 2));

    // 290 is freed first, yet 280 is reused, because the place in the list decides.
    objects[290]->SetActive(false);
    objects[280]->SetActive(false);
    GameObject& reused = pool.SpawnerPool(HiddenBox, objects, {3, 4}, &parent);
    EXPECT_EQ(&reused, objects[280]);
    EXPECT_TRUE(reused.activeInHierarchy());
    EXPECT_EQ(reused.transform().position(), Vector2(3, 4));
    EXPECT_EQ(objects.size(), 300u);
}

TEST_F(ObjectPool, AnObjectUnderAHiddenParentIsFreeAndMovesToTheNewOne) {
    GameObject& first = pool.SpawnerPool(HiddenBox, objects, &parent);
    EXPECT_FALSE(first.activeSelf()) << "as its template left it";

    first.SetActive(true);
    // The object is still on by itself and hidden only through its parent, which is enough to
    // count as free. With no parent on the next call it becomes visible again.
    parent.gameObject().SetActive(false);
    EXPECT_EQ(&pool.SpawnerPool(HiddenBox, objects, nullptr), &first);
    EXPECT_TRUE(first.activeInHierarchy());
}

TEST_F(ObjectPool, ABoxColliderIsPlacedLocallyWhetherNewOrReused) {
    std::vector<BoxCollider*> boxes;
    // The first round makes the box and the second reuses it. Locally placed at 1 and then 2, it
    // ends at x = 11 and x = 12.
    for (const float step : {1.0f, 2.0f}) {
        BoxCollider& box = pool.SpawnerPoolBoxCollider2D(HiddenBox, boxes, {step, 0}, RotationZ(30 * step), &parent);
        EXPECT_TRUE(box.gameObject().activeInHierarchy());
        EXPECT_EQ(box.transform().position(), Vector2(10 + step, 0));
        EXPECT_NEAR(AngleZ(box.transform().rotation()), 30 * step, 1e-3);
        // Hidden so that the next round finds it free; otherwise the list would grow to two.
        box.gameObject().SetActive(false);
    }
    EXPECT_EQ(boxes.size(), 1u);
}

TEST(Singleton, KeepsToTheFirstOfItsOwnSceneAndMakesOneWhenThatIsGone) {
    Sandbox sandbox;
    const auto add = [](GameObject& object) { object.Add<_MyObjectPool>(); };
    GameObject& first = sandbox.scene().Instantiate(add);
    GameObject& second = sandbox.scene().Instantiate(add);
    const auto located = [](const Sandbox& in) {
        return &_Singleton<_MyObjectPool>::Instance(in.scene()).gameObject();
    };

    EXPECT_EQ(located(sandbox), &first);
    // Being switched off does not cost the first one its place.
    first.SetActive(false);
    EXPECT_EQ(located(sandbox), &first);

    sandbox.scene().Destroy(first);
    // The search is made a frame after the destruction, once the object is gone.
    sandbox.RunFrames(1);
    EXPECT_EQ(located(sandbox), &second);

    const Sandbox other;
    // The scene has none, so one is made and named after its type. The namespace is optional in
    // the pattern.
    EXPECT_THAT(located(other)->name, testing::MatchesRegex(R"(\(singleton\) (inkpaw::)?_MyObjectPool)"));
    EXPECT_EQ(other.scene().FindAllOfType<_MyObjectPool>().size(), 1u);
}

}  // namespace
}  // namespace inkpaw
