// The utensil catalogue: 30 kinds of kitchen utensil in six materials, 180 in all. Every
// material of one kind shares the kind's picture; the material sets the rarity.
#include "game/content/Content.h"

namespace content {

namespace {
struct Kind {
  const char* id;
  const char* name;
  const char* hint;
};
struct Material {
  const char* id;
  const char* name;
  const char* rarity;
};

const Kind KINDS[] = {
    {"whisk", "Whisk", "a balloon whisk"},
    {"ladle", "Ladle", "a soup ladle"},
    {"spatula", "Spatula", "a flat spatula"},
    {"tongs", "Tongs", "kitchen tongs"},
    {"peeler", "Peeler", "a vegetable peeler"},
    {"grater", "Grater", "a box grater"},
    {"rollingpin", "Rolling Pin", "a rolling pin"},
    {"cleaver", "Cleaver", "a meat cleaver"},
    {"chefknife", "Chef's Knife", "a chef's knife"},
    {"paring", "Paring Knife", "a small paring knife"},
    {"sieve", "Sieve", "a round mesh sieve"},
    {"colander", "Colander", "a colander with holes"},
    {"measurecup", "Measuring Cup", "a measuring jug"},
    {"spoons", "Measuring Spoons", "a ring of measuring spoons"},
    {"mortar", "Mortar & Pestle", "a mortar and pestle"},
    {"garlicpress", "Garlic Press", "a garlic press"},
    {"canopener", "Can Opener", "a can opener"},
    {"corkscrew", "Corkscrew", "a corkscrew"},
    {"pizzacutter", "Pizza Cutter", "a pizza cutter wheel"},
    {"scoop", "Ice Cream Scoop", "an ice cream scoop"},
    {"eggtimer", "Egg Timer", "an hourglass egg timer"},
    {"thermo", "Thermometer", "a probe thermometer"},
    {"baster", "Baster", "a turkey baster"},
    {"skimmer", "Skimmer", "a spider skimmer"},
    {"zester", "Zester", "a citrus zester"},
    {"pipingbag", "Piping Bag", "a piping bag with a nozzle"},
    {"cookiecutter", "Cookie Cutter", "a star cookie cutter"},
    {"mandoline", "Mandoline", "a mandoline slicer"},
    {"skillet", "Skillet", "a cast iron skillet"},
    {"saucepan", "Saucepan", "a saucepan with a handle"},
};

const Material MATERIALS[] = {
    {"wood", "Wooden", "E"},   {"steel", "Steel", "D"},   {"copper", "Copper", "C"},
    {"silver", "Silver", "B"}, {"golden", "Golden", "A"}, {"crystal", "Crystal", "S"},
};

Table<UtensilRec> build_kitchen() {
  Table<UtensilRec> t;
  for (const Material& m : MATERIALS) {
    for (const Kind& k : KINDS) {
      UtensilRec r;
      r.name = std::string(m.name) + " " + k.name;
      r.rarity = m.rarity;
      r.art = std::string("assets/objects/ut_") + k.id + ".svg";
      r.hint = k.hint;
      t.add(std::string("ut_") + k.id + "_" + m.id, r);
    }
  }
  return t;
}
}  // namespace

const Table<UtensilRec> KITCHEN = build_kitchen();

}  // namespace content
