/*
 * Turns the name of a special's routine into something that can be started. The first call of Find
 * builds one table from the Power list, the kShows list and a few names added by hand; later calls
 * only look names up in it. Small adapters bring routines of different signatures, and bare
 * animations, to the one Starter shape that the table holds. The keys follow the same pattern by
 * which UIPowerSelectionScreen::Present forms its names, so the two have to change together. The
 * helpers at the end are shared by the specials themselves.
 */
#include "team/specials/special_routines.h"

#include <map>
#include <string>

#include "battle/encounter/objective_controller.h"
#include "core/extensions/text.h"
#include "game/scene.h"
#include "map/walk/free_roam_controller.h"
#include "platform/routines/waits.h"
#include "team/specials/special_powers.h"

namespace Vantu::Specials {
namespace {

using Table = std::map<std::string, Starter, std::less<>>;

const std::string kPrefix = "special_attack_";

Starter Run(Routine (*routine)(Controller)) {
  return [routine](Controller controller, const RoutineArgument&) { return routine(controller); };
}

// Started with an argument of another kind, as a figure's clip might, it does nothing.
template <class T>
Starter Run(Routine (*routine)(Controller, Ref<T>)) {
  return [routine](Controller controller, const RoutineArgument& argument) {
    const Ref<T>* subject = std::get_if<Ref<T>>(&argument);
    // The pointer is null when the argument holds another type, and the reference behind it may be
    // empty as well. Either way the caller still gets a routine that it can await.
    return subject && *subject ? routine(controller, *subject) : OneFrame();
  };
}

// Ends after one frame. It stands in where a power has no work to do, so that every name in the
// table yields a real routine.
Starter Nothing() {
  return [](Controller, const RoutineArgument&) { return OneFrame(); };
}

// Only the pointer is captured, not the text, so the name has to live as long as the table. String
// literals do.
Starter InFront(const char* animation) {
  return [=](Controller controller, const RoutineArgument&) { return controller->playAnime(animation); };
}

Starter BehindCharacter(const char* animation) {
  return [=](Controller controller, const RoutineArgument&) {
    return controller->playAnimeBehindCharacter(animation);
  };
}

Starter BehindCards(const char* animation) {
  return [=](Controller controller, const RoutineArgument&) {
    return controller->playAnimeBehindCards(animation);
  };
}

// What one power's two routines do.
struct Routines {
  Starter charge;
  // The default lets the powers that do all their work in the charge be written with one entry, as
  // healing_light is.
  Starter effect = Nothing();
};

Routines RoutinesOf(Power power) {
  switch (power) {
    case Power::splash_damage:
      return {InFront("Anim_SplashTransition_UI"), Run(special_attack_splash_damage)};
    case Power::termight: return {BehindCharacter("Anim_TermightBlast_UI"), Run(special_attack_termight)};
    case Power::wildfire: return {InFront("Anim_EnergyBlastLong_UI"), Run(RainFire)};
    case Power::fire_ball: return {Run(special_attack_fire_ball_charge), Run(RainFire)};
    case Power::buzz_kill: return {Run(special_attack_buzz_kill_charge), Run(special_attack_buzz_kill)};
    case Power::unbeleafable: return {InFront("Anim_EnergyBlastLong_UI"), Run(special_attack_unbeleafable)};
    case Power::burrowed_time:
      return {Run(special_attack_burrowed_time_charge), Run(special_attack_burrowed_time)};
    case Power::blood_sucker: return {InFront("Anim_BatllCry_UI"), Run(special_attack_blood_sucker)};
    case Power::thundering_stampede:
      return {InFront("Anim_EnergyStampede_UI"), Run(special_attack_thundering_stampede)};
    // These five differ in name only: same animation, same effect.
    case Power::cross_your_heart:
    case Power::crowning_glory:
    case Power::dum_down:
    case Power::dum_struck:
    case Power::light_as_a_feather: return {InFront("Anim_CuttingRemark_UI"), Run(DealCharge)};
    case Power::healing_light: return {Run(special_attack_healing_light_charge)};
    case Power::club_lifting: return {Run(special_attack_club_lifting_charge)};
    case Power::spade_sparkler: return {Run(special_attack_spade_sparkler_charge)};
    case Power::whole_hearted: return {Run(special_attack_whole_hearted_charge)};
    case Power::cutting_remark: return {Run(special_attack_cutting_remark_charge)};
    case Power::flim_flam: return {Run(special_attack_flim_flam_charge)};
  }
  // Reached by a value that has no case above; both its routines then do nothing.
  return {Nothing()};
}

Starter Play(const Show& show) {
  switch (show.stage) {
    // data() drops the length, which works because the views in kShows cover whole literals and so
    // end in a null character. A view of part of a string would name the wrong animation.
    case Stage::InFront: return InFront(show.animation.data());
    case Stage::BehindCharacter: return BehindCharacter(show.animation.data());
    case Stage::BehindCards: return BehindCards(show.animation.data());
  }
  return Nothing();
}

// For "termight" this fills "special_attack_termight_charge" and "special_attack_termight". A name
// added twice keeps the later entry, so a show would replace a power of the same name.
void Add(Table& table, std::string_view power, Routines routines) {
  table[fmt::format("{}{}_charge", kPrefix, power)] = std::move(routines.charge);
  table[fmt::format("{}{}", kPrefix, power)] = std::move(routines.effect);
}

void AddPowers(Table& table) {
  // The enumerators' own spelling becomes the key, so renaming one changes the name by which its
  // power is found.
  for (const auto& [power, name] : kEnumerators<Power>) Add(table, name, RoutinesOf(power));
  // Struck at each enemy in turn.
  table[kPrefix + "blood_sucker_strike_enemy"] = Run(special_attack_blood_sucker_strike_enemy);
  table[kPrefix + "thundering_stampede_strike_enemy"] = Run(special_attack_thundering_stampede_strike_enemy);
}

void AddShows(Table& table) {
  for (const Show& show : kShows) {
    for (const std::string& power : Extensions::Words(show.powers)) Add(table, power, {Play(show)});
  }
  // Two go by one name for their charge and by another for their effect.
  table[kPrefix + "meownificent_charge"] = InFront("Anim_EnergyBlastLong_UI");
  table[kPrefix + "meownificent_leadership"] = Nothing();
  table[kPrefix + "spine_thingling_charge"] = InFront("Anim_EnergyBlastLong_UI");
  table[kPrefix + "spine_tingling"] = Nothing();
}

Table MakeTable() {
  Table table;
  AddPowers(table);
  AddShows(table);
  // The one key without the prefix. It needs its own lambda because Run takes free functions, not
  // members.
  table["ultimate_finish"] = [](Controller controller, const RoutineArgument&) {
    return controller->ultimate_finish();
  };
  return table;
}

}  // namespace

const Starter* Find(std::string_view routineName) {
  // Built once, on first use, and constant from then on, so the pointers handed out stay valid
  // while the program runs. The table's std::less<> lets a string_view be looked up without making
  // a string.
  static const Table table = MakeTable();
  const auto found = table.find(routineName);
  return found == table.end() ? nullptr : &found->second;
}

std::vector<Ref<ObjectiveEnemy>> CurrentEnemies() {
  const Ref<ObjectiveController> encounters = Game::getObjectiveController();
  return encounters ? encounters->getCurrentEnemies() : std::vector<Ref<ObjectiveEnemy>>();
}

void Rumble(float seconds) {
  if (const auto walk = Game::getFreeRoamController()) walk->rumbleCamera(seconds);
}

Routine OneFrame() { co_await NextFrame(); }

}  // namespace Vantu::Specials
