// The one look of the whole game: its colours, its pressed look, and texts placed by an edge.
#pragma once

#include <string_view>

#include "platform/display/group.h"

namespace kestrane {

inline constexpr Color kPink{1, 0.2, 0.603};  ///< Pressed, focused or chosen.
inline constexpr Color kTileGrey = Color::grey(0.392);
inline constexpr Color kExperienceBlue{0, 0.63, 0.87};
inline constexpr Color kGold{1, 0.843, 0};
inline constexpr Color kRed{1, 0, 0};

inline constexpr double kPressedScale = 1.1;

/// Whether a point of the screen lies in the object's box, edges included, at the size it has before scaling.
bool ptInside(const Node& node, Vec2 point);

/// Pink and grown while pressed, otherwise white at its own size.
void ss_btn(const Node& node, bool pressed);

/// A text whose left edge, centre or right edge lies at `at`.
Text add_text(const Group& parent, std::string_view text, Vec2 at, double size, Color color = kWhite,
              Align edge = Align::centre);

/// Where an unscaled object ends in its parent, for placing the next one beside it.
double right_edge(const Node& node);

/// Covers the screen, whatever its shape.
Shape add_cover(const Group& parent, Color fill);

/// A bronze, a silver and a gold medal, each over the one before: the sign for medal points. Each medal stands
/// `step` points to the right of the one before it; the usual stack steps to the left.
inline constexpr double kMedalStackStep = -4;
void add_medal_stack(const Group& parent, Vec2 at, double size, double step = kMedalStackStep);

/// Level names and nicks are stored with "_" and shown with blanks.
std::string display_name(std::string_view name);

}  // namespace kestrane
