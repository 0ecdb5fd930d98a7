// The online hub: the door to the challenges and to the community's levels.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "shell/furniture/menu_frame.h"
#include "shell/scene.h"
#include "shell/server/probes.h"

namespace kestrane::community {

class Hub : public Scene {
public:
    explicit Hub(Game& game);
    /// Built anew for another shape of the window, the hub keeps the count that it has.
    ~Hub() override;

private:
    struct Mode {
        std::string_view title, picture, scene;
        double x;
    };

    /// Gives the tile's caption.
    Text add_tile(const Mode& mode, std::string_view caption);
    void open(std::string_view scene);
    void ask_level_count(int retries_left);
    void show_level_count(std::string count);
    void on_key(std::string_view key);
    void paint_focus();

    MenuFrame frame_;
    std::vector<Button> tiles_;
    Text level_count_;
    /// The server's count of published levels, once it has come.
    std::optional<std::string> levels_;
    ProbeHandle probe_;
};

}  // namespace kestrane::community
