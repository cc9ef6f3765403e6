// The utensil catalogue: 30 kinds of kitchen utensil in six materials, 180 in all. Every
// material of one kind shares the kind's picture (it is the same utensil; the cell's face colour
// tells the material's rarity) and no two kinds share one; the material sets the rarity.
#include "game/content/Content.h"

namespace content {

namespace {
// The id goes into both the table key and the picture path, while name is the second half of the
// shown name. hint and cat are copied unchanged to every material of the kind.
struct Kind {
  const char* id;
  const char* name;
  const char* hint;
  const char* cat;
};
// id ends the table key, name starts the shown name, and rarity is the one field that sets a
// material's rows apart in rank.
struct Material {
  const char* id;
  const char* name;
  const char* rarity;
};

// Changing an id here changes six table keys and the picture path at once, and gear.cpp spells out
// some of the same paths by hand.
const Kind KINDS[] = {
    {"whisk", "Whisk", "a balloon whisk", "Mixing"},
    {"ladle", "Ladle", "a soup ladle", "Serving"},
    {"spatula", "Spatula", "a flat spatula", "Turning"},
    {"tongs", "Tongs", "kitchen tongs", "Turning"},
    {"peeler", "Peeler", "a vegetable peeler", "Prep"},
    {"grater", "Grater", "a box grater", "Prep"},
    {"rollingpin", "Rolling Pin", "a rolling pin", "Baking"},
    {"cleaver", "Cleaver", "a meat cleaver", "Knives"},
    {"chefknife", "Chef's Knife", "a chef's knife", "Knives"},
    {"paring", "Paring Knife", "a small paring knife", "Knives"},
    {"sieve", "Sieve", "a round mesh sieve", "Straining"},
    {"colander", "Colander", "a colander with holes", "Straining"},
    {"measurecup", "Measuring Cup", "a measuring jug", "Measuring"},
    {"spoons", "Measuring Spoons", "a ring of measuring spoons", "Measuring"},
    {"mortar", "Mortar & Pestle", "a mortar and pestle", "Prep"},
    {"garlicpress", "Garlic Press", "a garlic press", "Prep"},
    {"canopener", "Can Opener", "a can opener", "Gadgets"},
    {"corkscrew", "Corkscrew", "a corkscrew", "Gadgets"},
    {"pizzacutter", "Pizza Cutter", "a pizza cutter wheel", "Cutting"},
    {"scoop", "Ice Cream Scoop", "an ice cream scoop", "Serving"},
    {"eggtimer", "Egg Timer", "an hourglass egg timer", "Measuring"},
    {"thermo", "Thermometer", "a probe thermometer", "Measuring"},
    {"baster", "Baster", "a turkey baster", "Gadgets"},
    {"skimmer", "Skimmer", "a spider skimmer", "Straining"},
    {"zester", "Zester", "a citrus zester", "Prep"},
    {"pipingbag", "Piping Bag", "a piping bag with a nozzle", "Baking"},
    {"cookiecutter", "Cookie Cutter", "a star cookie cutter", "Baking"},
    {"mandoline", "Mandoline", "a mandoline slicer", "Cutting"},
    {"skillet", "Skillet", "a cast iron skillet", "Cookware"},
    {"saucepan", "Saucepan", "a saucepan with a handle", "Cookware"},
};

// Listed from the lowest rarity to the highest, which is also the order build_kitchen adds them
// in.
const Material MATERIALS[] = {
    {"wood", "Wooden", "E"},   {"steel", "Steel", "D"},   {"copper", "Copper", "C"},
    {"silver", "Silver", "B"}, {"golden", "Golden", "A"}, {"crystal", "Crystal", "S"},
};

// Crosses each material with each kind. Material is the outer loop, so the 30 wooden utensils are
// added first, then the 30 steel ones, and so on: the copper ladle is added at position 2 x 30 + 1
// = 61, counting from 0.
Table<UtensilRec> build_kitchen() {
  Table<UtensilRec> t;
  for (const Material& m : MATERIALS) {
    for (const Kind& k : KINDS) {
      UtensilRec r;
      r.name = std::string(m.name) + " " + k.name;
      r.rarity = m.rarity;
      r.art = std::string("assets/objects/ut_") + k.id + ".svg";
      r.hint = k.hint;
      r.cat = k.cat;
      // Gives keys such as "ut_whisk_golden". No kind or material id contains an underscore, so
      // each pair gets a key of its own that splits cleanly into its parts; keep new ids free of
      // underscores.
      t.add(std::string("ut_") + k.id + "_" + m.id, r);
    }
  }
  return t;
}
}  // namespace

// Built once at start-up. KINDS and MATERIALS hold only literals, so they are ready before
// build_kitchen runs.
const Table<UtensilRec> KITCHEN = build_kitchen();

}  // namespace content
