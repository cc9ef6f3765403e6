// Card content: rarities, finishes, elements, food classes, skins and the collectible items
// (dishes, tables, furniture objects, placeable power-ups). Rows are listed in display order.
#include "game/content/Builders.h"
#include "game/content/Content.h"

namespace content {

namespace {
// Builds this source's global content tables once, during static initialisation, and leaves them
// const from then on. Small tables write their records directly as positional braces, while the
// collectible items go through two helpers that fill only the fields their kind uses. Each item
// list first becomes a temporary Table, whose add() copies the row key into the record's id, and
// with_art then rebuilds it with an image path derived from that id. A row key therefore decides
// the lookup, the record's id and, for items, the picture.
ItemRec dish(const char* name, const char* rarity, const char* elem, const char* cls,
             const char* hint) {
  ItemRec r;
  // The text arguments must not be null, because assigning a null char pointer to a std::string is
  // undefined behaviour.
  r.name = name;
  r.rarity = rarity;
  r.elem = elem;
  r.cls = cls;
  r.kind = ItemKind::Dish;
  r.hint = hint;
  // The id and art are still empty here, so found() is false until Table::add and with_art have
  // filled them. lvl and seats keep their default of 1.
  return r;
}

// Makes the record of anything collectible that is not a dish. It sets no food class, so cls stays
// empty, and the caller passes the kind because tables, objects and power-ups share this one
// shape.
ItemRec piece(ItemKind kind, const char* name, const char* rarity, const char* elem, int lvl,
              const char* hint, int seats = 1) {
  ItemRec r;
  r.name = name;
  r.rarity = rarity;
  r.elem = elem;
  r.kind = kind;
  r.lvl = lvl;
  // Stays at the default of 1 unless the row passes a last argument, as "longboi" does with 3.
  r.seats = seats;
  r.hint = hint;
  return r;
}
}  // namespace

// Each letter's position equals its rank in RARITIES: "E" is at index 0 with rank 0 and "SS" at
// index 6 with rank 6. A letter added or moved here needs the same change there.
const std::vector<std::string> RARITY_LADDER = {"E", "D", "C", "B", "A", "S", "SS"};

// The empty first string of each record is its id, which Table::add overwrites with the row key.
// It has to stay, since the values are matched to the fields by position.
const Table<RarityRec> RARITIES = {
    {"E", {"", C("8b7fd4"), "E", 0}},   {"D", {"", C("6db9e8"), "D", 1}},
    {"C", {"", C("7ec96b"), "C", 2}},   {"B", {"", C("f5c542"), "B", 3}},
    {"A", {"", C("f07850"), "A", 4}},   {"S", {"", C("ff4fa8"), "S", 5}},
    {"SS", {"", C("ff3b3b"), "SS", 6}},
};

// The chances and bonuses are part of the effect text, with no numeric field beside them. The
// rainbow tint is white, which leaves the dish image unchanged when multiplied onto it.
const Table<FinishRec> FINISHES = {
    {"holo",
     {"", "Holo", C("8fe6ff"), C("dff8ff"), "shine", "12% chance of a HOLO CRIT: double power"}},
    {"gold", {"", "Gold", C("f5c542"), C("ffe9a0"), "glow", "+50% gold from the guests it feeds"}},
    {"red",
     {"", "Spicy", C("ff5a4d"), C("ffb0a8"), "flame", "8% chance of a SPICE BURN: bites for 5 s"}},
    {"purple",
     {"", "Grabby", C("c46bff"), C("e2b8ff"), "pulse", "8% chance to GRAB a guest for 2 s"}},
    {"ghost", {"", "Ghost", C("b8c4ff"), C("e8ecff"), "ghost", "Rests 30% shorter"}},
    {"rainbow", {"", "Rainbow", C("ff7ad9"), C("ffffff"), "rainbow", "+25% power on every bite"}},
};

// Holds the same six ids as FINISHES, in the same order. An id misspelt here would look up the
// empty record instead of raising an error.
const std::vector<std::string> FINISH_ORDER = {"holo", "gold", "red", "purple", "ghost", "rainbow"};

const Table<ClassRec> CLASSES = {
    {"sweet", {"", "Sweets", "assets/ui/cls_sweet.svg", "a pink swirl candy"}},
    {"savory", {"", "Savoury", "assets/ui/cls_savory.svg", "a drumstick"}},
    {"fresh", {"", "Fresh", "assets/ui/cls_fresh.svg", "a green leaf"}},
    {"sea", {"", "Seafood", "assets/ui/cls_sea.svg", "a blue fish"}},
    {"drink", {"", "Drinks", "assets/ui/cls_drink.svg", "a cup with a straw"}},
};

// Kept apart because CLASSES has no "mixed" row: looking it up there gives the empty record, whose
// icon is an empty string.
const std::string MIXED_CLASS_ICON = "assets/ui/cls_mixed.svg";

const Table<ElementRec> ELEMENTS = {
    {"fire",
     {"", "Fire", "assets/ui/elem_fire.svg", "20% chance of a CRIT: double power", C("f07850"),
      "an orange flame"}},
    {"water",
     {"", "Water", "assets/ui/elem_water.svg", "Slows the guest for a second: more bounces",
      C("6db9e8"), "a blue water drop"}},
    {"leaf",
     {"", "Leaf", "assets/ui/elem_leaf.svg", "+2 gold on every bite", C("7ec96b"), "a green leaf"}},
    {"bolt",
     {"", "Bolt", "assets/ui/elem_bolt.svg", "25% chance to share the bite with another guest",
      C("f5c93d"), "a yellow lightning bolt"}},
    {"heart",
     {"", "Heart", "assets/ui/elem_heart.svg", "10% chance of an 8 gold gift", C("f26d8d"),
      "a pink heart"}},
};

// A skin may have a tint, an overlay or both: "blue" only tints, "cool" and "smart" only overlay,
// and "chosen" does both. Where has_tint is false, the empty braces are just a default colour
// holding the position.
const Table<SkinRec> SKINS = {
    {"blue", {"", "Blue", true, C("9fd0ff"), "", ""}},
    {"cool", {"", "Cool", false, {}, "assets/ui/skin_cool.svg", "black sunglasses overlay"}},
    {"smart", {"", "Smart", false, {}, "assets/ui/skin_smart.svg", "a red bow tie overlay"}},
    {"chosen",
     {"", "Chosen", true, C("ffe9a0"), "assets/ui/skin_chosen.svg", "a golden halo overlay"}},
};

// The record type is spelled out because the compiler cannot deduce it from a braced list. The row
// "sippy" ends up with the art "assets/dishes/sippy.svg", so renaming an id also changes the image
// file it needs. A second row with an id already used is dropped without any message.
const Table<ItemRec> DISHES = with_art<ItemRec>(
    {
        {"sippy", dish("Sippy", "E", "water", "drink", "a juice box with a bendy straw")},
        {"nana", dish("Nana", "E", "leaf", "fresh", "a smiling banana")},
        {"cuppy", dish("Cuppy", "E", "heart", "sweet", "a pink frosted cupcake")},
        {"burgz", dish("Burgz", "E", "fire", "savory", "a stacked cheeseburger")},
        {"donette", dish("Donette", "E", "heart", "sweet", "a ring doughnut with sprinkles")},
        {"eggo", dish("Eggo", "E", "bolt", "savory", "a sunny-side-up fried egg")},
        {"pizzo", dish("Pizzo", "D", "fire", "savory", "a pepperoni pizza slice")},
        {"avoca", dish("Avoca", "D", "leaf", "fresh", "a halved avocado with its stone")},
        {"sushio", dish("Sushio", "D", "water", "sea", "salmon nigiri roll")},
        {"skewy", dish("Skewy", "D", "fire", "savory", "a grilled meat skewer")},
        {"melly", dish("Melly", "D", "water", "fresh", "a watermelon wedge")},
        {"steaky", dish("Steaky", "C", "fire", "savory", "a T-bone steak")},
        {"tacora", dish("Tacora", "C", "bolt", "savory", "a crunchy taco")},
        {"boba", dish("Boba", "C", "water", "drink", "bubble tea with tapioca pearls")},
        {"pretzo", dish("Pretzo", "C", "bolt", "savory", "a salted pretzel knot")},
        {"crabby", dish("Crabby", "C", "water", "sea", "a red cooked crab")},
        {"ramo", dish("Ramo", "B", "fire", "savory", "a steaming ramen bowl")},
        {"macaro", dish("Macaro", "B", "heart", "sweet", "a stack of pastel macarons")},
        {"shrimpo", dish("Shrimpo", "B", "bolt", "sea", "tempura shrimp")},
        {"saladin", dish("Saladin", "B", "leaf", "fresh", "a leafy salad bowl")},
        {"lobsto", dish("Lobsto", "A", "water", "sea", "a grand red lobster")},
        {"parfy", dish("Parfy", "A", "heart", "sweet", "a layered fruit parfait in a glass")},
        {"currio", dish("Currio", "A", "fire", "savory", "a golden curry bowl with rice")},
        {"matchi", dish("Matchi", "A", "leaf", "drink", "a frothy matcha latte")},
        {"souffla",
         dish("Souffla", "S", "heart", "sweet", "a golden souffle pudding in a ramekin")},
        {"wagyo", dish("Wagyo", "S", "fire", "savory", "a marbled wagyu beef steak")},
        {"dragofruit",
         dish("Drago Fruit", "SS", "bolt", "fresh", "a glowing pink dragon fruit berry")},
        {"souvlaki",
         dish("Super Souvlaki", "SS", "fire", "savory", "a golden souvlaki skewer with a crown")},
    },
    "dishes");

// Rows rise in both rarity and account level, from "roundy" at level 1 to "grandy" at level 12.
const Table<ItemRec> TABLES = with_art<ItemRec>(
    {
        {"roundy", piece(ItemKind::Table, "Roundy", "E", "water", 1, "a small round cafe table")},
        {"picnic",
         piece(ItemKind::Table, "Picnic", "E", "leaf", 1, "a red checkered picnic table")},
        {"bistro", piece(ItemKind::Table, "Bistro", "D", "heart", 2, "a pink bistro table")},
        {"desko", piece(ItemKind::Table, "Desko", "D", "bolt", 3, "a square purple desk table")},
        {"glassy", piece(ItemKind::Table, "Glassy", "C", "water", 4, "a glass-top table")},
        {"longboi",
         piece(ItemKind::Table, "Longboi", "B", "fire", 5, "a long orange banquet table", 3)},
        {"neon", piece(ItemKind::Table, "Neon", "B", "bolt", 6, "a glowing pink neon table")},
        {"marble", piece(ItemKind::Table, "Marble", "A", "water", 8, "a white marble table")},
        {"royal", piece(ItemKind::Table, "Royal", "S", "heart", 10, "a golden royal table")},
        {"grandy",
         piece(ItemKind::Table, "Grandy", "SS", "fire", 12, "a grand yellow banquet table")},
    },
    "tables");

const Table<ItemRec> OBJECTS = with_art<ItemRec>(
    {
        {"plant", piece(ItemKind::Object, "Potted Plant", "E", "leaf", 2, "a leafy potted plant")},
        {"teapot", piece(ItemKind::Object, "Teapot", "D", "water", 3, "a round blue teapot")},
        {"coffee",
         piece(ItemKind::Object, "Coffee Machine", "C", "bolt", 4, "an espresso machine")},
        {"radio", piece(ItemKind::Object, "Radio", "C", "heart", 5, "a retro radio")},
        {"arcadecab",
         piece(ItemKind::Object, "Arcade Cabinet", "B", "bolt", 6, "an arcade cabinet")},
        {"artframe", piece(ItemKind::Object, "Art Frame", "B", "heart", 7, "a framed painting")},
    },
    "objects");

// Uses the same "objects" image folder as OBJECTS, so an id present in both tables would give both
// items one picture. "arcade" here and "arcadecab" there stay distinct.
const Table<ItemRec> PU_ITEMS = with_art<ItemRec>(
    {
        {"chair", piece(ItemKind::PowerUp, "Comfy Chair", "D", "heart", 3, "a cushioned armchair")},
        {"saltpepper",
         piece(ItemKind::PowerUp, "Salt & Pepper", "C", "fire", 5, "salt and pepper shakers")},
        {"waterlemon",
         piece(ItemKind::PowerUp, "Water & Lemon", "C", "water", 6, "a glass of lemon water")},
        {"arcade", piece(ItemKind::PowerUp, "Arcade", "B", "bolt", 8, "a joystick arcade box")},
    },
    "objects");

// Entries are DISHES keys, not display names: "souvlaki" is the dish shown as "Super Souvlaki".
// The dish keeps its normal row and art path in DISHES.
const std::vector<std::string> HIDDEN_ART = {"souvlaki"};

}  // namespace content
