// The news carousel: pictures from the news server that slide past every three seconds, each leading to its link.
// Its list and pictures are fetched once a run.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/display/group.h"
#include "platform/files/folders.h"
#include "platform/time/scope.h"

namespace kestrane {
class Game;
}

namespace kestrane::variants {

struct NewsItem {
    std::string picture;
    std::string link;  ///< empty when the list ends without one
};

/// More than the carousel has ever had: a list of more is cut there, so that a reply of megabytes brings no more
/// pictures to download and place than a usual one.
inline constexpr std::size_t kMostNews = 16;
/// The tokens of the list alternate: a picture's file name, then its link; at most `kMostNews` of them.
std::vector<NewsItem> parse_news_list(std::string_view text);
/// Only such a name becomes a file name: ASCII letters, digits, "_", "-" and ".", not first, and not too many.
bool is_safe_picture_name(std::string_view name);
/// Only web links are opened.
bool is_openable_link(std::string_view link);

class News {
public:
    explicit News(Game& game);
    News(const News&) = delete;
    News& operator=(const News&) = delete;

    /// Builds the carousel in `parent`: each picture `size` large with its top at `top`.
    void show_news(const Group& parent, Vec2 size, double top);
    /// Stops the carousel.
    void cancel() { carousel_.renew(); }

    std::size_t pictures_shown() const { return pictures_.size(); }
    double strip_x() const { return strip_ ? strip_->position.x : 0; }

private:
    void fetch_list();
    void load_image_inet(std::size_t index);
    void place(std::size_t index);
    void start_when_complete();
    void step(bool animated);
    Path file_of(std::size_t index) const;

    Game& game_;
    Scope requests_, carousel_;
    std::vector<NewsItem> items_;
    Group strip_;
    std::vector<Image> pictures_;
    Vec2 size_;
    double top_ = 0;
    int steps_ = 0;
};

}  // namespace kestrane::variants
