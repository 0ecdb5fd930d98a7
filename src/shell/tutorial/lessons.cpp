/*
 * Finds the words for a tutorial step by the step's name, in one of two languages. One table
 * covers the whole tutorial, and a smaller one rewords the steps that read differently on a
 * desktop. `lesson_text` asks the small table first if it is to, then the full one, and picks the
 * language last, so both languages of a lesson come from the same row. The texts are constants,
 * and the views handed out stay valid for the whole run of the program.
 */
#include "shell/tutorial/lessons.h"

#include <span>

#include "shell/text/text_table.h"

namespace kestrane::tutorial {
namespace {

// The keys are the step names of `steps.cpp`, matched exactly, blanks and case included. A step
// whose name has no row here still opens, but with an empty lesson, so a new or renamed step needs
// its row changed as well. Neighbouring string literals join without anything between them, which
// is why a piece that goes on in the next one ends in a blank. A `\n` forces a new line; elsewhere
// the overlay wraps the text to its panel.
constexpr TextEntry kLessons[] = {
    {"customize 1", "Welcome to my garage! This is where you dress up your rider and tune the look of every vehicle.",
     "Добро пожаловать в мой гараж! Здесь ты можешь нарядить гонщика и разукрасить любой транспорт."},
    {"customize 2",
     "Everything you can wear is a card. You get new ones for medals and from the chests in the store. "
     "Can you collect them all?",
     "Каждая вещь здесь - это карта. Новые карты дают за медали и находят в сундуках из магазина. Соберёшь все?"},
    {"customize 3",
     "Pick a category up here. Wear a ready-made skin, or take the custom card and put together a look of your own.",
     "Наверху выбирай категорию. Надень готовый облик или возьми первую карту и собери свой собственный."},
    {"customize 4", "Tap this square to paint your rider any color you like.",
     "Нажми на этот квадрат, чтобы покрасить гонщика в любой цвет."},
    {"customize 5", "Looking good! Now for your wheels: tap the vehicle button.",
     "Отлично выглядишь! Теперь займёмся колёсами: нажми кнопку транспорта."},
    {"customize 6", "There is more than one ride in here. Tap the arrow to see the next one.",
     "Транспорта у нас много. Нажми на стрелку, чтобы увидеть следующий."},
    {"customize 7", "Every vehicle has cards of its own. That’s all from me: now go and win some medals!",
     "У каждого транспорта свои карты. Вот и всё! А теперь вперёд, за медалями!"},

    {"editor", "Hi, I'm Duva! This is where you build levels of your own. Tap the plus to start one.",
     "Привет, я Duva! Здесь ты строишь собственные уровни. Нажми на плюс, чтобы начать."},
    {"editor 2", "First, give your level a name. Don't think too hard: you can change it later.",
     "Сначала придумай уровню название. Долго не думай: потом его можно поменять."},
    {"editor 3", "Great name! The page is yours, and you are ready to draw.",
     "Отличное название! Чистый лист перед тобой, можно рисовать."},
    {"editor 4",
     "This is the editor: whatever you draw, you can ride.\nYour tools are behind the button in the corner.",
     "Это редактор: что нарисуешь, по тому и поедешь.\nИнструменты спрятаны под кнопкой в углу."},
    {"editor 5", "The main tools are in this row, the extra ones around the edges. This one draws straight lines.",
     "Главные инструменты - в этом ряду, остальные - по краям экрана. Вот этот рисует прямые линии."},
    {"editor 6", "This one makes curves, just right for ramps and loops. Drag out a line first, then bend it.",
     "А этот рисует кривые для трамплинов и петель. Сначала протяни линию, потом изогни её."},
    {"editor 7", "This switches to background lines. You ride straight through them, so use them for scenery.",
     "Здесь включаются фоновые линии. Гонщик проезжает сквозь них, так что рисуй ими декорации."},
    {"editor 8", "The menu on the right looks after the whole level. Every level needs a photo: use the camera!",
     "Меню справа отвечает за весь уровень. Каждому уровню нужно фото: нажми на камеру!"},
    {"editor 9", "Nice shot! And this button takes your level for a test ride. Off you go!",
     "Отличный кадр! А эта кнопка запускает пробный заезд. Поехали!"},
    {"editor 10", "Your first level, well done! Draw something wild, publish it, and let other players try to beat it.",
     "Твой первый уровень, молодец! Нарисуй что-нибудь безумное и опубликуй: пусть другие попробуют пройти."},

    {"online",
     "Hey, I'm Speedy! Out here you meet riders from all over the world. Pick a mode and I'll show you around.",
     "Привет, я Speedy! Здесь собираются гонщики со всего мира. Выбери режим, и я всё тебе покажу."},
    {"online 1",
     "Beat a chain of other players' levels and earn coins. The harder the challenge, the more it pays. "
     "But you only have so many lives!",
     "Проходи подряд уровни других игроков и получай монеты. Чем сложнее испытание, тем больше награда. "
     "Но жизни не бесконечны!"},
    {"online 2",
     "All these levels were made by players. Ride them, rate them, have your say, and subscribe to the authors you "
     "like.",
     "Все эти уровни сделали игроки. Катайся, оценивай, делись мнением и подписывайся на любимых авторов."},
    {"online 3", "Here you race real rivals against the clock. A win brings experience: you can see yours at the top.",
     "Здесь ты гоняешь на время с живыми соперниками. Победа приносит опыт: он показан наверху."},

    {"score",
     "Time for tricks! Chain different ones together to multiply your score, and reach the finish before the clock "
     "runs out.",
     "Время трюков! Делай разные трюки подряд, чтобы умножить очки, и успей к финишу, пока не вышло время."},
    {"b1", "A yellow circle makes you light as a feather. A blue one brings normal gravity back.",
     "Жёлтый круг делает тебя лёгким как пёрышко. Синий возвращает обычную гравитацию."},
    {"b2", "See the stars? Collect every single one to finish this level.",
     "Видишь звёзды? Собери все до одной, чтобы пройти уровень."},
    {"b3", "Green arrows are speed boosts. Ride through one and hold on tight!",
     "Зелёные стрелки - это ускорители. Наезжай и держись крепче!"},
    {"b4", "Blue lights are checkpoints. Light one up, and after a crash you can start again from there.",
     "Синие огни - это контрольные точки. Зажги такую, и после падения сможешь начать с неё."},
};

// Only steps whose wording changes belong here. A row replaces the whole lesson, so it needs both
// languages even if just one differs. The texts name keys that the step tables listen for under
// `key`, as in "customize 4" to "customize 6", so words and key have to change together. "editor
// 4" and "editor 5" go with the desktop steps, where the tools need no menu and the line tool is
// pointed out with the panel in its other position.
constexpr TextEntry kDesktopLessons[] = {
    {"customize 4", "Press F or click this square to paint your rider any color you like.",
     "Нажми F или щёлкни по этому квадрату, чтобы покрасить гонщика в любой цвет."},
    {"customize 5", "Looking good! Now for your wheels: press C to switch to the vehicle.",
     "Отлично выглядишь! Теперь займёмся колёсами: нажми C, чтобы перейти к транспорту."},
    {"customize 6", "There is more than one ride in here. Press DOWN to see the next one.",
     "Транспорта у нас много. Нажми ВНИЗ, чтобы увидеть следующий."},
    {"editor", "Hi, I'm Duva! This is where you build levels of your own. Press space on the plus to start one.",
     "Привет, я Duva! Здесь ты строишь собственные уровни. Нажми пробел на плюсе, чтобы начать."},
    {"editor 4", "This is the editor: whatever you draw, you can ride.\nYour tools lie along the edges of the screen.",
     "Это редактор: что нарисуешь, по тому и поедешь.\nИнструменты лежат по краям экрана."},
    {"editor 5", "The main tools are on the left, the extra ones on the right. This one draws straight lines.",
     "Главные инструменты - слева, дополнительные - справа. Вот этот рисует прямые линии."},
};

// Gives a pointer into the table itself, not a copy, so the table has to outlive its use; both
// tables here are constants. The first row with the key wins, and a second one under the same key
// would never be found. Reading from start to end is enough for tables of this size.
const TextEntry* find_lesson(std::span<const TextEntry> lessons, std::string_view step) {
    for (const TextEntry& lesson : lessons) {
        if (lesson.key == step) return &lesson;
    }
    // Null means that this table has no such row. The caller takes it as a reason to try the next
    // table, not as a failure.
    return nullptr;
}

}  // namespace

// A desktop asks twice where needed. "customize 4" is in the small table and gives the text about
// pressing F; "customize 1" is not, and gives the same text as on a touch screen. Without
// `desktop` the small table is not looked at, so its key names cannot turn up there.
std::string_view lesson_text(std::string_view step, Language language, bool desktop) {
    const TextEntry* lesson = desktop ? find_lesson(kDesktopLessons, step) : nullptr;
    // Reached with null both when the small table was skipped and when it had no row, so one test
    // serves the two cases.
    if (!lesson) lesson = find_lesson(kLessons, step);
    // Has to come before the language is chosen, which reads through the pointer. An unknown name
    // gives an empty view and reports nothing, unlike `Texts::get_text`, which raises a fault.
    if (!lesson) return {};
    return language == Language::russian ? lesson->russian : lesson->english;
}

}  // namespace kestrane::tutorial
