// Guest content: the guest types of the Dinner and the bosses with their files and house perks.
#include "game/content/Builders.h"
#include "game/content/Content.h"

namespace content {

namespace {
// Fills a guest row from its arguments and leaves art alone: the rows pass through with_art, with
// "customers", before guest_faces reads art from the finished table. Apart from lvl the arguments
// are all plain strings, so two of them in the wrong order still compile; check a new row against
// the parameter list.
CustomerTypeRec guest(const char* name, int lvl, const char* cls, const char* fav,
                      const char* story, const char* likes, const char* hint) {
  CustomerTypeRec r;
  r.name = name;
  r.lvl = lvl;
  r.cls = cls;
  r.fav = fav;
  r.story = story;
  r.likes = likes;
  r.hint = hint;
  return r;
}

// Builds a boss row complete with its picture, so BOSS_INFO does not go through with_art as the
// guests do. scale and need are neighbouring doubles, and swapping them compiles without a word.
// The colour is given as six hex digits with no leading '#'.
BossRec boss(const char* title, double scale, double need, const char* col, const char* art,
             const char* hint) {
  BossRec r;
  r.title = title;
  r.scale = scale;
  r.need = need;
  r.color = C(col);
  // art is the bare file name, not the boss's key: the "dragon" row passes "dragoni" and gets
  // "assets/customers/dragoni.svg". The std::string wrapper is needed because two plain C strings
  // cannot be joined with +.
  r.art = std::string("assets/customers/") + art + ".svg";
  r.hint = hint;
  return r;
}

// Collects the art of the guest types in table order, duplicates included. It reads
// CUSTOMER_TYPES, so it must not run until that table has been constructed.
std::vector<std::string> guest_faces() {
  std::vector<std::string> out;
  for (const auto& row : CUSTOMER_TYPES) out.push_back(row.rec.art);
  return out;
}
}  // namespace

// Rows are listed by rising lvl, from 1 for the first three guests to 15 for Duchess. cls is one
// of five words here (sweet, savory, fresh, drink, sea), and fav is the id of a dish, such as
// "sushio" or "boba", which are also recipe keys in crafting.cpp. Those links are plain strings
// that the compiler does not check, so a misspelt id still builds. Keep this table above
// CUSTOMERS, which is computed from it.
const Table<CustomerTypeRec> CUSTOMER_TYPES = with_art<CustomerTypeRec>(
    {
        {"blobby",
         guest("Blobby", 1, "sweet", "cuppy",
               "A jelly blob who wobbled in from the bakery next door.",
               "Frosting, naps, being poked gently.", "a round pink jelly blob with big eyes")},
        {"chompa",
         guest("Chompa", 1, "savory", "burgz",
               "Chompa has never once finished a meal. He just starts the next.",
               "Double patties and loud music.", "an orange ball with a huge toothy grin")},
        {"sprout",
         guest("Sprout", 1, "fresh", "nana",
               "A little seedling who walked out of the garden to see the world.",
               "Sunshine, fruit and watering cans.", "a green ball with a leaf sprout on top")},
        {"bubbles",
         guest("Bubbles", 2, "drink", "sippy", "Bubbles floats wherever the fizz is.",
               "Straws, soda pops and bubble baths.", "a light blue bubble with a curly straw")},
        {"finn", guest("Finn", 3, "sea", "sushio",
                       "A fish who swapped the sea for the city and never looked back.",
                       "Rice, seaweed and a good current.", "a teal fish face with fins")},
        {"grannie",
         guest("Grannie Glaze", 4, "sweet", "donette",
               "She judged every bake-off in town for forty years.",
               "Knitting, gossip and sprinkles.", "a round grandma face with glasses and a bun")},
        {"pip", guest("Pip", 5, "savory", "pizzo",
                      "A pizza courier who finally gets to sit down and eat one.",
                      "Extra cheese and fast scooters.", "a red ball wearing a courier cap")},
        {"zappy",
         guest("Zappy", 6, "drink", "boba", "Zappy runs on tea and static electricity.",
               "Tapioca pearls and thunderstorms.", "a yellow ball with spiky electric hair")},
        {"jack",
         guest("Lumber Jack", 8, "savory", "steaky", "He chops all morning and eats all afternoon.",
               "Flannel, grills and tall trees.", "a bearded face with a plaid hat")},
        {"astro", guest("Astro", 10, "fresh", "avoca",
                        "Back from orbit and craving anything that grew on a planet.",
                        "Stargazing and green food.", "a round face in a white space helmet")},
        {"mermo",
         guest("Mermo", 12, "sea", "crabby", "A merfolk chef on a tasting tour of dry land.",
               "Shells, tides and fancy plates.", "a purple face with a seashell crown")},
        {"duchess", guest("Duchess", 15, "sweet", "macaro",
                          "Her tea parties have a waiting list of three years.",
                          "Pastel colours and tiny forks.", "a pale face with a tiara and pearls")},
    },
    "customers");

// Globals in one source file are initialised from top to bottom, so this line has to stay below
// CUSTOMER_TYPES; above it, guest_faces would walk a table that does not exist yet. Entry i is the
// picture of guest row i. C++ fixes no such order between source files, so a global elsewhere
// should not be computed from this list.
const std::vector<std::string> CUSTOMERS = guest_faces();

// The two numbers of a row are scale and need, in that order: "kid" has the lowest pair (1.2 and
// 1.5) and "dragon" the highest (2.4 and 5.0). The keys tie this table to BOSS_LORE and
// BOSS_PERKS, so a renamed boss has to be renamed in each table that lists it.
const Table<BossRec> BOSS_INFO = {
    {"kid", boss("Sugar Kid", 1.2, 1.5, "ffb3d9", "kid", "a kid face smeared with candy")},
    {"cook", boss("Rival Cook", 1.4, 2.0, "f2e3c4", "cook", "a grumpy face in a tall chef hat")},
    {"drunk", boss("Wobbly Walt", 1.4, 2.0, "c9a0ff", "drunk", "a dizzy face with swirly eyes")},
    {"fat", boss("Big Bertha", 2.0, 3.5, "ffb27a", "fat", "a very round happy face with a napkin")},
    {"robot", boss("Robo-Waiter", 1.5, 2.0, "8ecff0", "robot", "a silver robot head with antenna")},
    {"family", boss("The Family", 1.6, 2.5, "7ec96b", "family", "three stacked faces of a family")},
    {"yeti", boss("Yeti", 2.2, 4.0, "dff4ff", "yeti", "a white furry yeti face")},
    {"dragon", boss("Dragoni", 2.4, 5.0, "ff6b4a", "dragoni", "a red baby dragon face")},
    {"bramblo",
     boss("Chef Bramblo", 1.8, 3.0, "f5c542", "bramblo", "a chef mascot with a moustache")},
    {"quibbo", boss("Quibbo", 1.6, 3.0, "b56bff", "quibbo", "a purple critic with a monocle")},
    {"grumbo", boss("Grumbo", 2.0, 4.0, "9a8fd0", "grumbo", "a big grumpy grey ogre face")},
};

// Has one row for each key of BOSS_INFO, in the same order; a new boss needs a row in both tables
// to keep them matched.
const Table<BossLoreRec> BOSS_LORE = {
    {"kid",
     {"", "Escaped from a birthday party with a pocket full of coins.",
      "Anything sweet, right now."}},
    {"cook",
     {"", "Runs the diner across the street and wants your recipes.", "Criticising seasoning."}},
    {"drunk",
     {"", "Walt came for one drink in 1998 and never quite left.", "Bouncing off everything."}},
    {"fat",
     {"", "Bertha has eaten at every diner on the coast. Twice.",
      "Second helpings. Third ones too."}},
    {"robot",
     {"", "A serving robot whose food sensor broke long ago.", "Counting bounces, beeping."}},
    {"family",
     {"", "Mum, dad and the twins: they arrive as one and leave as three.", "Sharing platters."}},
    {"yeti",
     {"", "Came down the mountain following the smell of soup.", "Cold drinks and warm hugs."}},
    {"dragon",
     {"", "A baby dragon with an appetite the size of a castle.", "Spicy food and shiny gems."}},
    {"bramblo",
     {"", "The founder of the diner, back to check on your kitchen.",
      "A clean pass and fast plates."}},
    {"quibbo", {"", "The most feared food critic in the land.", "Perfect plating. Nothing else."}},
    {"grumbo",
     {"", "Grumbo is grumpy until his belly is full, which is never.",
      "Quiet corners and huge portions."}},
};

// Covers seven of the eleven bosses: "drunk", "fat", "family" and "quibbo" have no row, so a
// lookup by boss key must allow for a missing perk. The texts give no amounts, so nothing in this
// table says how strong a perk is.
const Table<BossPerkRec> BOSS_PERKS = {
    {"kid", {"", "Sugar Rush", "sweets satisfy a little more"}},
    {"cook", {"", "Secret Recipe", "every dish fills a little more"}},
    {"robot", {"", "Overclock", "guests bounce a little livelier"}},
    {"yeti", {"", "Cold Storage", "dishes rest a little less"}},
    {"dragon", {"", "Dragon Hoard", "more gems from bosses"}},
    {"bramblo", {"", "Founder's Blessing", "more gold from every guest"}},
    {"grumbo", {"", "Belly Full", "more materials from bosses"}},
};

}  // namespace content
