/*
 * Checks when groups of art are loaded and given back: through claims held directly, through a
 * component that claims for a pop-up or a screen, and while pages are still being decoded on other
 * threads. The fake window numbers its textures and knows which are alive, so a test can compare
 * what the art's side reports with what the window really holds. A test changes a claim or a
 * canvas, lets frames pass, and then looks.
 */
#include <map>

#include "engine/assets.hpp"
#include "engine/canvas.hpp"
#include "engine/ui/image.hpp"
#include "engine/uses_art.hpp"
#include "fakes/window.hpp"
#include "support/engine_test.hpp"

namespace orvenda {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;

// Compared before a claim and after its release, this count finds a texture left behind even when
// no page points to it any more.
int LiveTextures(const driver::Run& run) {
    return static_cast<int>(static_cast<const fakes::Window&>(*run.services.window).LiveTextures().size());
}

/// Each frame of `run` also fails the test when a picture is in sight before its page is on its texture.
class ArtClaims : public EngineTest {
protected:
    /// Whether the picture's page is loaded; the test fails unless the window then holds its texture, and otherwise
    /// holds none that the page had.
    bool IsShown(const Sprite& sprite) {
        const Page& page = *sprite->page;
        const platform::Texture* texture = page.GetTexture();
        // A page that was given back has no texture to ask, so the serial seen last is what the
        // window is asked about. A texture that came and went between two calls is therefore not
        // noticed here.
        if (texture) textures[&page] = fakes::Window::Of(*texture).serial;
        const auto known = textures.find(&page);
        const bool isHeld = known != textures.end() && window.IsAlive(known->second);
        const bool isShown = assets::IsShowable(&page);
        EXPECT_EQ(isHeld, isShown) << "the window holds the page's texture";
        return isShown;
    }

    /// A layer with a picture of the store on it.
    Node& AddScreen(std::string name) {
        Node& screen = root.AddChild(std::move(name), place::Fill());
        screen.Add<Canvas>();
        screen.AddChild("Picture", place::Centre({}, {200, 200})).Add<Image>({.sprite = pack});
        return screen;
    }

    const fakes::Window& window = static_cast<const fakes::Window&>(*run.services.window);
    std::map<const Page*, int> textures;  ///< The last texture seen on each page.
    // The tests claim the store's group but never the kit's, so the chip shows that releasing one
    // group leaves others alone.
    const Sprite pack = Art("store/pack_red_1");
    const Sprite chip = Art("kit/chip_red");
};

TEST_F(ArtClaims, AGroupComesAFrameAfterItsFirstClaimAndGoesAFrameAfterItsLast) {
    ArtClaim first{{"store"}}, second{{"store", "lobby"}};
    run.Frame();
    EXPECT_FALSE(IsShown(pack));
    const int unclaimed = LiveTextures(run);
    EXPECT_TRUE(IsShown(chip)) << "art that no claim names stays as it was asked for";

    first.Hold(true);
    EXPECT_FALSE(first.IsReady());
    run.Frame();
    EXPECT_TRUE(first.IsReady() && IsShown(pack));
    EXPECT_FALSE(second.IsReady());

    // The second claim takes hold before the first lets go, so the store always has a holder, and
    // only the lobby is still to come.
    second.Hold(true);
    first.Hold(false);
    run.Frame();
    EXPECT_TRUE(second.IsReady());

    ArtClaim moved = std::move(second);
    run.Frame();
    EXPECT_TRUE(IsShown(pack)) << "a claim that moves keeps holding";
    // Assigning an empty claim lets go of what `moved` held, which was the last hold on both
    // groups.
    moved = {};
    run.Frame();
    EXPECT_FALSE(IsShown(pack));
    EXPECT_THAT(assets::LoadedArt(), Not(Contains("store")));
    EXPECT_THAT(assets::LoadedArt(), Contains("kit"));
    EXPECT_TRUE(IsShown(chip));
    EXPECT_EQ(LiveTextures(run), unclaimed) << "every texture of the store and the lobby is gone";
}

TEST_F(ArtClaims, AnUnknownGroupIsRefused) {
    EXPECT_THROW(ArtClaim{{"nowhere"}}, std::runtime_error);
}

TEST_F(ArtClaims, APopUpThatWaitsForItsArtShowsWithItAndGivesItBackWhenClosed) {
    Node& popUp = AddScreen("PopUp");
    auto& art = popUp.Add<UsesArt>({.groups = {"store"}, .canvas = popUp.Get<Canvas>(), .waitsForArt = true});
    popUp.SetActive(false);
    run.Wait(0.1);
    EXPECT_FALSE(IsShown(pack));

    // The second opening shows that art given back after the first is loaded again.
    for (int opening = 0; opening < 2; ++opening) {
        popUp.SetActive(true);
        // No frame has run since the pop-up became active, so its art is not there yet and the
        // picture must stay out of sight.
        EXPECT_FALSE(driver::Player::Sees("PopUp/Picture"));
        run.Frame();
        EXPECT_TRUE(art.IsReady());
        EXPECT_TRUE(driver::Player::Sees("PopUp/Picture"));

        popUp.SetActive(false);
        run.Frame();
        EXPECT_FALSE(IsShown(pack));
        EXPECT_TRUE(popUp.Get<Canvas>()->IsEnabled()) << "the pop-up's own switch is left as it was";
    }
}

TEST_F(ArtClaims, AScreenThatIsExpectedHasItsArtWhenItComesAndLetsGoIfItDoesNot) {
    Node& screen = AddScreen("Screen");
    auto& canvas = *screen.Get<Canvas>();
    auto& art = screen.Add<UsesArt>({.groups = {"store"}, .canvas = &canvas});
    // With its canvas off the screen is not in use, though its node stays active.
    canvas.SetEnabled(false);
    run.Wait(0.1);
    EXPECT_FALSE(IsShown(pack));

    // The art is asked for while the canvas is still off, so that it is ready before the screen is
    // turned on.
    art.Expect();
    run.Frame();
    EXPECT_TRUE(art.IsReady());
    canvas.SetEnabled(true);
    run.Wait(UsesArt::kExpectTime + 1);
    EXPECT_TRUE(art.IsInUse() && art.IsReady()) << "in use, it holds its art however long it was expected";

    canvas.SetEnabled(false);
    run.Frame();
    run.Frame();
    EXPECT_FALSE(IsShown(pack));

    art.Expect();
    // Looks one second before the expectation lapses and then, two seconds later, one second after
    // it.
    run.Wait(UsesArt::kExpectTime - 1);
    EXPECT_TRUE(IsShown(pack));
    run.Wait(2);
    EXPECT_FALSE(IsShown(pack)) << "an expectation that is not met lapses";

    canvas.SetEnabled(true);
    run.Frame();
    EXPECT_TRUE(IsShown(pack)) << "unexpected, it stalls for its art rather than show it unfinished";
    // Exactly one exception is logged in the whole test, so the expected opening earlier did not
    // stall.
    EXPECT_THAT(run.TakeExceptions(), ElementsAre(HasSubstr("waited")));
}

/// Decoded for real, on other threads.
TEST(ArtOnItsWay, ThreadedArtGivenUpWhileItIsDecodedNeverReachesItsTextureAndARunMayEndMeanwhile) {
    driver::Run run{{.size = {480, 270}, .readsArt = true, .checksArtInSight = false}};
    run.Start();
    for (int frame = 0; frame < 30; ++frame) run.Frame();  // What the empty scene does not show is given back.
    ASSERT_THAT(assets::LoadedArt(), Not(Contains("store")));
    const int unclaimed = LiveTextures(run);

    // The temporary claim is destroyed at the end of this statement, which ends its hold before
    // any frame has run.
    ArtClaim{{"store"}}.Hold(true);  // And let go of at once, while its pages are decoded.
    ArtClaim lobby{{"lobby"}};
    lobby.FinishNow();  // Meanwhile, so that the store's pages are decoded by now.
    // The serial is noted while the page still has its texture, to ask the window about it after
    // the release.
    const int lobbyTexture = fakes::Window::Of(*Art("lobby/lock_case")->page->GetTexture()).serial;
    lobby.Hold(false);
    // Looking after each of several frames also catches a decoded page that arrives late and is
    // then given back.
    for (int frame = 0; frame < 10; ++frame) {
        run.Frame();
        EXPECT_THAT(assets::LoadedArt(), Not(Contains("store"))) << "frame " << frame;
    }
    EXPECT_THAT(assets::LoadedArt(), Not(Contains("lobby")));
    EXPECT_EQ(LiveTextures(run), unclaimed) << "no texture of the store's is left";
    EXPECT_FALSE(static_cast<const fakes::Window&>(*run.services.window).IsAlive(lobbyTexture));

    // This claim is still held when the run stops. Declared after `run`, it is destroyed after
    // `Stop` but before the run itself.
    ArtClaim table{{"table"}};
    table.Hold(true);
    run.Stop();
}

}  // namespace
}  // namespace orvenda
