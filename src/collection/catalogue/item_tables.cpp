/*
 * Holds the fixed data of the collection: a table for each category of the rider's or a vehicle's
 * items, joined in kTables with the category and vehicle that its rows belong to. The catalogue
 * walks the tables in order and numbers the rows of each one afresh, so a row's place matters as
 * much as its values. Three small helpers build the unlock rule of a row. The data is constexpr
 * with static storage, so the spans and names handed out stay valid throughout the run.
 */
#include "collection/catalogue/item_tables.h"

namespace kestrane::collection {
namespace {

// The cup stays empty, since Standing::meets looks only at the points for this kind. Chests and
// new_cards deal in this kind alone.
constexpr Unlock medals(int points) {
    return {Unlock::Kind::medal_points, points, {}};
}

// draw_candidates leaves this kind out, so no chest holds such an item. The amount is a minimum:
// level(5) is met at level 5 and above.
constexpr Unlock level(int player_level) {
    return {Unlock::Kind::player_level, player_level, {}};
}

// The name must match that of a career world to the letter, because complete_cups lists the
// worlds' names and Standing::meets compares the texts. The amount plays no part here.
constexpr Unlock cup(std::string_view name) {
    return {Unlock::Kind::cup, 0, name};
}

// clang-format off
constexpr ItemRow kRiderSkins[] = {
    {"Stickman", 0, medals(0)},
    {"Duva", 700, medals(30)},
    {"Speedy", 800, medals(65)},
    {"Grumbo", 900, medals(115)},
    {"Monkey", 1000, medals(155)},
    {"Hero", 1100, medals(190)},
    {"Box Guy", 1200, medals(230)},
    {"Happy", 1100, medals(270)},
    {"Zombie", 1300, medals(300)},
    {"Ani", 1250, medals(325)},
    {"Max", 1000, medals(350)},
    {"Banana", 1500, medals(400)},
    {"Genius", 1330, medals(450)},
    {"Winner", 1700, medals(500)},
    {"Robotron", 1550, medals(550)},
    {"Ghost", 1800, medals(600)},
    {"Cyber", 1600, medals(650)},
    {"Sheep", 1999, level(5)},
    {"Quillo", 1449, level(10)},
    {"Jack", 1400, level(14)},
    {"Lisa", 1400, level(18)},
    {"Eagle", 2000, level(23)},
    {"Robo 3000", 3000, level(28)},
    {"Stalker", 2033, level(31)},
    {"Karate", 2500, level(37)},
    {"Hamster", 4300, level(43)},
    {"Agent", 4007, level(47)},
    {"Nimbus", 3017, level(49)},
    {"Astronaut", 1963, level(52)},
};

// Numbers begin at 2, because 1 is the plain head: Future is head 2 and Evil, in row 75, is head
// 76. Future needs 10 points, the fewest of any card that is not a default, and has to stay in
// front, as draw_candidates leaves out whichever head comes first.
constexpr ItemRow kHeads[] = {
    {"Future", 240, medals(10)},
    {"Headshot", 250, medals(15)},
    {"Cowboy", 260, medals(25)},
    {"Punk", 250, medals(35)},
    {"Defender", 250, medals(40)},
    {"Box", 320, medals(50)},
    {"Snow Guy", 300, medals(55)},
    {"Soldier", 250, medals(70)},
    {"Green", 240, medals(80)},
    {"Helmet", 270, medals(90)},
    {"Pumpkiman", 400, medals(105)},
    {"New Year", 410, medals(110)},
    {"Fear Mask", 500, medals(120)},
    {"Horse", 500, medals(125)},
    {"Attack", 250, medals(135)},
    {"日本", 300, medals(145)},
    {"Kakaha", 500, medals(160)},
    {"King Shark", 350, medals(165)},
    {"Good Clown", 666, medals(175)},
    {"Turd Face", 500, medals(185)},
    {"Fish", 250, medals(195)},
    {"Pac", 390, medals(200)},
    {"Scratch", 255, medals(210)},
    {"Gamer", 260, medals(220)},
    {"Evil Pac", 270, medals(225)},
    {"Alien", 280, medals(235)},
    {"Pan Head", 300, medals(240)},
    {"Evil Clown", 500, medals(250)},
    {"Unicorn", 555, medals(260)},
    {"Watermelon", 420, medals(265)},
    {"8", 308, medals(275)},
    {"Odd Pony", 600, medals(285)},
    {"Soccer", 400, medals(290)},
    {"Ryuu", 500, medals(295)},
    {"Beac", 380, medals(305)},
    {"Hitomi", 410, medals(315)},
    {"Disco", 380, medals(320)},
    {"Akira", 270, medals(330)},
    {"Dude", 300, medals(335)},
    {"Student", 255, cup("Tutorial")},
    {"Earflaps", 277, cup("No Brakes")},
    {"Boom", 280, cup("Boom Fest")},
    {"Electric", 299, cup("Electric Power")},
    {"Speedred", 333, cup("Mini Sprint")},
    {"Stuntman", 350, cup("Stunt Challenge")},
    {"Mask", 50, level(1)},
    {"Builder", 200, level(2)},
    {"Freak", 222, level(4)},
    {"Protection", 350, level(7)},
    {"Pangolin", 310, level(8)},
    {"Old Pank", 320, level(9)},
    {"Godfather", 299, level(11)},
    {"Demon", 666, level(13)},
    {"I'm a Hero", 444, level(15)},
    {"Hockey", 460, level(16)},
    {"Cook", 450, level(19)},
    {"Police", 299, level(21)},
    {"Bunny", 350, level(22)},
    {"Wizard", 400, level(26)},
    {"Cap", 300, level(27)},
    {"Bike Helmet", 250, level(29)},
    {"Ram", 330, level(30)},
    {"Warrior", 300, level(32)},
    {"Bull", 600, level(34)},
    {"Piggy", 555, level(36)},
    {"Troll", 500, level(38)},
    {"Kitty", 600, level(39)},
    {"Dead", 444, level(41)},
    {"Kid", 400, level(44)},
    {"Sadman", 496, level(45)},
    {"Space", 500, level(46)},
    {"King", 999, level(51)},
    {"Fly", 454, level(54)},
    {"Alpaca", 560, level(55)},
    {"Evil", 657, level(56)},
};

// Numbers begin at 1, so Kestrane is skin 1 and Rainbow skin 23. The price of 0 is what makes the
// first row a default; another row priced at 0 would also count as owned by everyone and drop out
// of the chests.
constexpr ItemRow kBicycleSkins[] = {
    {"Kestrane", 0, medals(0)},
    {"Bright", 1150, medals(53)},
    {"Stylish", 1200, medals(81)},
    {"Orange", 1250, medals(123)},
    {"Sour", 1300, medals(196)},
    {"Sun", 1350, medals(252)},
    {"Crooked", 1390, medals(322)},
    {"Heavy", 1440, medals(403)},
    {"Simple", 1550, medals(558)},
    {"Carrot", 1780, medals(603)},
    {"Slip", 1230, cup("Bike Challenge")},
    {"Amateur", 1310, cup("Amateur Cup")},
    {"Hardy", 1400, cup("Rider Cup")},
    {"Modern", 1450, cup("Grand Tour")},
    {"Classic", 1460, cup("Classic Series")},
    {"Bonus", 1470, cup("Bonus Fest")},
    {"Hardcore", 1550, cup("Hardcore")},
    {"Master", 1600, cup("Master Cup")},
    {"3020", 3020, cup("Kestrane")},
    {"Octane", 1717, level(17)},
    {"Pro 25", 2500, level(25)},
    {"UFO", 2692, level(40)},
    {"Rainbow", 3333, level(50)},
};

// Only the bicycle has frames, so items_of gives an empty span for Category::rama with another
// vehicle. Each row unlocks by medals, so a regular chest can hold any of these.
constexpr ItemRow kBicycleFrames[] = {
    {"Crane", 300, medals(20)},
    {"Snake", 340, medals(60)},
    {"White", 350, medals(100)},
    {"Butterfly", 320, medals(150)},
    {"Speed", 370, medals(215)},
    {"Road", 400, medals(245)},
    {"Pimple", 550, medals(280)},
    {"Gold", 600, medals(310)},
};

// A name that looks like a number has no bearing on the item's number: the wheel called 33 stands
// in row 18 and is wheel 18. The first ten rows can come from a chest, while the other ten wait
// for a cup or a level.
constexpr ItemRow kBicycleWheels[] = {
    {"Bloody trail", 250, medals(12)},
    {"Moon", 270, medals(45)},
    {"Sleep", 300, medals(75)},
    {"Millionaire", 555, medals(95)},
    {"Billionaire", 777, medals(140)},
    {"Smile", 505, medals(170)},
    {"Hypno", 700, medals(205)},
    {"Drum", 500, medals(255)},
    {"Neon", 520, medals(283)},
    {"Cart", 480, medals(312)},
    {"Cubik", 260, cup("Novice Cup")},
    {"Stunt", 275, cup("Stunt Fest")},
    {"Nature", 240, level(3)},
    {"Black", 300, level(6)},
    {"Centipede", 500, level(12)},
    {"Thorn", 525, level(20)},
    {"Joy", 230, level(24)},
    {"33", 333, level(33)},
    {"Heart", 555, level(42)},
    {"Star", 405, level(48)},
};

// Numbering starts afresh here, so Cross is skin 2 just as Bright is for the bicycle. The category
// is the same too, and only the item's vehicle tells them apart.
constexpr ItemRow kMotorcycleSkins[] = {
    {"Kestrane", 0, medals(0)},
    {"Cross", 1250, medals(72)},
    {"Trial", 1400, medals(131)},
    {"White Bull", 1450, medals(199)},
    {"Brenvik", 1717, medals(254)},
    {"Retro", 1520, medals(388)},
    {"Cosmix", 2100, medals(434)},
    {"Fan", 1530, medals(537)},
    {"Phantom", 2200, medals(627)},
    {"Gravity", 1600, cup("Gravity Cup")},
    {"Destroyer", 2000, level(35)},
};

// Wheels are regular cards, since is_gold asks only whether the category is a skin. Those that
// unlock by medals share the regular pool with heads and frames.
constexpr ItemRow kMotorcycleWheels[] = {
    {"Death Axes", 377, medals(85)},
    {"Explosive", 400, medals(130)},
    {"Mud", 410, medals(180)},
    {"Vortex", 517, medals(212)},
    {"Style", 450, medals(233)},
    {"Acid", 470, medals(277)},
    {"Sheriff", 510, medals(316)},
    {"Motoro", 390, cup("Moto Trial")},
};

// Tank opens at level 55, as does the head Alpaca. Rows may share an amount, because each item is
// checked on its own.
constexpr ItemRow kAtvSkins[] = {
    {"Kestrane", 0, medals(0)},
    {"All Terrain", 1340, medals(87)},
    {"Trofie", 1410, medals(141)},
    {"Dirt", 1499, cup("Dirt Trials")},
    {"Loader", 1999, level(53)},
    {"Tank", 4250, level(55)},
};

constexpr ItemRow kAtvWheels[] = {
    {"Racing", 280, medals(93)},
    {"Swamp", 318, medals(137)},
};

// No chest holds a sled skin: the first is a default and the other waits for a cup.
constexpr ItemRow kSledSkins[] = {
    {"Kestrane", 0, medals(0)},
    {"Tubing", 999, cup("Fun Race")},
};

// Points need not rise with the price. Xiatron is the cheapest after the default and yet needs the
// most points, and new_cards goes by points alone.
constexpr ItemRow kScooterSkins[] = {
    {"Kestrane", 0, medals(0)},
    {"Electron", 1200, medals(88)},
    {"Gypertron", 1420, medals(112)},
    {"Ultatron", 1530, medals(153)},
    {"Megatron", 1777, medals(203)},
    {"Xiatron", 999, medals(307)},
};

// Turbo Wheel is a skin, and so a gold card, whatever its name suggests. The category comes from
// the table's entry in kTables and not from the row.
constexpr ItemRow kSegwaySkins[] = {
    {"Kestrane", 0, medals(0)},
    {"Old Style", 1250, medals(58)},
    {"Hoverboard", 1450, medals(83)},
    {"Turbo Wheel", 1333, medals(127)},
    {"Halfy", 1350, medals(182)},
    {"Hyper", 1620, medals(231)},
    {"Gyro 2047", 1550, medals(302)},
};

constexpr ItemRow kSegwayWheels[] = {
    {"Shiz", 280, medals(82)},
    {"Techno", 300, medals(129)},
    {"One", 250, cup("One Wheel")},
};

constexpr ItemRow kMiniBikeSkins[] = {
    {"Kestrane", 0, medals(0)},
    {"Sport", 1300, medals(77)},
    {"Rocket", 1450, medals(133)},
    {"Flyer", 1700, medals(172)},
};

// The head Stuntman names the same cup, so completing it unlocks both items.
constexpr ItemRow kMiniBikeWheels[] = {
    {"Stuntwheel", 250, cup("Stunt Challenge")},
};

// As with the sled, neither row can be drawn from a chest.
constexpr ItemRow kHoverboardSkins[] = {
    {"Kestrane", 0, medals(0)},
    {"Skate", 1111, cup("Flight Test")},
};

// This vehicle has no table of wheels, so items_of with Category::wheel and vehicle 9 gives an
// empty span.
constexpr ItemRow kMonsterSkins[] = {
    {"Kestrane", 0, medals(0)},
    {"Cyber Foot", 1330, medals(247)},
    {"Brutal", 1100, medals(281)},
    {"Sentinel", 1540, medals(324)},
    {"Supercar", 1450, cup("Supercar Fest")},
};

// The order here becomes the order of the catalogue. A pair of category and vehicle may occur only
// once: a second table for it would number its items from the start again, and items_of would miss
// them if another table stood between. Vehicle 0 marks the rider's tables.
constexpr ItemTable kTables[] = {
    {Category::skin, 0, kRiderSkins},
    {Category::head, 0, kHeads},
    {Category::skin_bike, 1, kBicycleSkins},
    {Category::rama, 1, kBicycleFrames},
    {Category::wheel, 1, kBicycleWheels},
    {Category::skin_bike, 2, kMotorcycleSkins},
    {Category::wheel, 2, kMotorcycleWheels},
    {Category::skin_bike, 3, kAtvSkins},
    {Category::wheel, 3, kAtvWheels},
    {Category::skin_bike, 4, kSledSkins},
    {Category::skin_bike, 5, kScooterSkins},
    {Category::skin_bike, 6, kSegwaySkins},
    {Category::wheel, 6, kSegwayWheels},
    {Category::skin_bike, 7, kMiniBikeSkins},
    {Category::wheel, 7, kMiniBikeWheels},
    {Category::skin_bike, 8, kHoverboardSkins},
    {Category::skin_bike, 9, kMonsterSkins},
};
// clang-format on

}  // namespace

std::span<const ItemTable> item_tables() {
    return kTables;
}

}  // namespace kestrane::collection
