#include "collection/shop/shop.h"

#include "collection/shop/green_button.h"
#include "collection/shop/offer_dialog.h"
#include "platform/runtime/platform.h"
#include "platform/widgets/scroll_view.h"
#include "shell/furniture/menu_frame.h"
#include "shell/hud.h"
#include "shell/scene.h"
#include "shell/sounds.h"
#include "shell/way_back.h"

namespace kestrane::collection {
namespace {

constexpr double kShelfHeight = 350;

struct ChestTile {
    ChestOffer offer;
    /// From the shelf's top left corner.
    Vec2 at;
};

constexpr ChestTile kTiles[] = {{kRareOffer, {400, 206}}, {kEpicOffer, {600, 74}}, {kLegendaryOffer, {600, 206}}};

class Shop : public Scene {
public:
    explicit Shop(Game& game)
        : Scene(game),
          frame_(*this, game.language.get_text("STORE")),
          shelf_(game.platform.clock, frame_.content(), kScreenCentre,
                 {game.platform.stage.view().width(), kShelfHeight}),
          dialog_(*this) {
        for (const ChestTile& tile : kTiles) add_chest(tile);
        shelf_.scroll_to(gWS.selectStoreSlideX);
        game.hud.get_med();

        frame_.add_back([this] {
            gWS.selectStoreSlideX = shelf_.content_x();
            change_scene(scene_before(gWS.perexod));
        });
        game.Kn.start_button_init(scope(), {.back = [this] { frame_.back().press(); }});
    }
    /// Not while an offer is open or a chest opens: the chest has been paid for, and its reward comes with its lid.
    Reshaping reshaping() const override { return dialog_.is_shown() ? Reshaping::later : Scene::reshaping(); }

    /// Built anew for another shape of the window, the shelf stays where it was scrolled.
    ~Shop() override {
        if (game_.platform.scenes.carried()) gWS.selectStoreSlideX = shelf_.content_x();
    }

private:
    void add_chest(const ChestTile& tile) {
        const Group group = shelf_.content()->add_group(tile.at);
        group->add_image(tile.offer.picture, {0, 14}, Vec2{160, 100});
        add_price_tag(group, {0, 68}, tile.offer.price, kTileTag);
        group->add_rect({0, 22}, {160, 125}, kTransparent)->on_tap([this, offer = tile.offer](const TapEvent&) {
            game_.sounds.menu_yes_play();
            dialog_.open_store(offer);
            return true;
        });
    }

    MenuFrame frame_;
    ScrollView shelf_;
    OfferDialog dialog_;
};

}  // namespace

void register_scenes(Game& game) {
    add_scene<Shop>(game, "Store");
}

}  // namespace kestrane::collection
