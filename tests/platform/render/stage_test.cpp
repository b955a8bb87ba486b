/*
 * Runs a small scene and checks what reaches the painter. Place builds objects at a given x,
 * Painted draws the stage once into a fresh NotingPainter, and the tests compare what it noted. In
 * the test of the drawing order the camera stands at x = 0, so each noted x is the object's own
 * and serves as its name.
 */
#include <vector>

#include <gmock/gmock.h>

#include "platform/base/random.hpp"
#include "platform/render/camera.hpp"
#include "platform/render/painter.hpp"
#include "platform/render/particle_system.hpp"
#include "platform/render/sprite_renderer.hpp"
#include "support/sandbox.hpp"

namespace inkpaw {
namespace {

using testing::ElementsAre;

/// Notes where each picture goes.
class NotingPainter : public Painter {
public:
    std::vector<float> xs;
    Rect visible;
    float restingHeight = 0.0f;

    void SetView(const Rect& area, float height) override {
        visible = area;
        restingHeight = height;
    }
    void DrawPicture(const Picture*, const Rect&, const Affine& toView, Color) override {
        xs.push_back(toView.origin.x);
    }
    void PushClip(const Rect&) override {}
    void PopClip() override {}
    void DrawSliced(const Picture&, const Rect&, float, const Affine&, Color) override {}
    void DrawMesh(const Mesh&, const Picture*, const Affine&, Color) override {}
    void DrawText(std::string_view, const TextStyle&, const Rect&, const Affine&) override {}
};

class StageTest : public testing::Test, public Sandbox {
protected:
    template <class T, class... Args>
    T& Place(float x, Args... args) {
        const auto build = [&](GameObject& object) {
            object.transform().SetLocalPosition({x, 0.0f});
            object.Add<T>(args...);
        };
        return scene().Instantiate(build).template Get<T>();
    }

    GameObject& PlaceDuck(float x, int order) {
        return Place<SpriteRenderer>(x, &assets.GetPicture("world/duck"), order).gameObject();
    }

    NotingPainter Painted() {
        NotingPainter painter;
        engine.Draw(painter);
        return painter;
    }

    // Built by Place before the test body runs, which works because the Sandbox base is
    // constructed before this member.
    Camera& camera = Place<Camera>(0.0f);
};

TEST_F(StageTest, DrawsByOrderThenByArrivalAndLeavesOutWhatIsOffOrDrawnByAParent) {
    struct Board : Component, DrawsChildren {};
    PlaceDuck(1, 5);
    GameObject& second = PlaceDuck(2, 0);
    GameObject& third = PlaceDuck(3, 0);
    GameObject& fourth = PlaceDuck(4, -1);
    EXPECT_THAT(Painted().xs, ElementsAre(4, 2, 3, 1));

    second.SetActive(false);
    EXPECT_THAT(Painted().xs, ElementsAre(4, 3, 1));
    second.SetActive(true);
    // Switching an object back on counts as a new arrival, so 2 now comes after 3 within order 0.
    EXPECT_THAT(Painted().xs, ElementsAre(4, 3, 2, 1));

    scene().Destroy(third);
    fourth.transform().SetParent(&Place<Board>(0.0f).transform());
    // Destruction waits for the end of a frame, so one has to pass before 3 is gone. Board takes
    // over the drawing of its children and draws nothing, so 4 is left out too.
    RunFrames(1);
    EXPECT_THAT(Painted().xs, ElementsAre(2, 1));
}

TEST_F(StageTest, ZoomChangesTheViewAndThePointerButNotTheRestingHeight) {
    camera.transform().SetPosition({1.0f, 2.0f});
    camera.TweenSize(Get<Tweens>(), 20.0f, 0.5f);
    RunSeconds(0.6f);

    // The size is half the height: 2 - 20 = -18 and 2 + 20 = 22. Half the width is 20 * 1080 /
    // 1920 = 11.25, to either side of x = 1.
    EXPECT_EQ(Painted().visible, (Rect{{-10.25f, -18.0f}, {12.25f, 22.0f}}));
    EXPECT_EQ(Painted().restingHeight, 10.0f);
    // Screen y grows upwards, so (1080, 0) is the bottom right corner.
    EXPECT_EQ(camera.ScreenToWorldPoint({1080, 0}), Vector2(12.25f, -18.0f));
    EXPECT_EQ(camera.WorldToScreenPoint({-10.25f, 22.0f}), Vector2(0, 1920));
}

TEST_F(StageTest, ParticlesStayBehindDieOffAndLeaveTheGamesRandomNumbersAlone) {
    // A copy of the game's generator. It stays in step with the original only as long as the
    // particles draw no numbers from that one.
    Random untouched = Get<Random>();
    auto& sparkles = Place<ParticleSystem>(0.0f, ParticleSystem::Settings{.perSecond = 30, .lifeSeconds = 0.5f});
    RunSeconds(1.0f);
    EXPECT_THAT(Painted().xs, testing::IsEmpty());

    sparkles.Play();
    RunSeconds(3.0f);
    sparkles.transform().SetPosition({100.0f, 0.0f});
    // Starting 30 a second that live 0.5 seconds leaves about 15 alive.
    EXPECT_NEAR(Painted().xs.size(), 15, 1);
    EXPECT_THAT(Painted().xs, testing::Each(testing::Lt(1.0f)));
    EXPECT_EQ(Get<Random>().Range(0, 1'000'000), untouched.Range(0, 1'000'000));

    sparkles.gameObject().SetActive(false);
    sparkles.gameObject().SetActive(true);
    EXPECT_THAT(Painted().xs, testing::IsEmpty());
}

}  // namespace
}  // namespace inkpaw
