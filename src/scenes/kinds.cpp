/*
 * Adds the entity classes of the scenes to the KindList it is handed, grouped scene by scene.
 * Actors that change form in mid-scene appear once for each form.
 */
#include "scenes/kinds.h"

#include "runtime/world/kinds.h"
#include "scenes/boss_opening/boss_opening.h"
#include "scenes/demo_end/demo_end.h"
#include "scenes/ending/ending.h"
#include "scenes/intro/intro.h"
#include "scenes/trailer/trailer.h"
#include "scenes/tutorial/tutorial.h"

namespace tolvane {

void add_scenes_kinds(KindList& kinds) {
  kinds.add<Boss4IntroKelm>();
  kinds.add<Boss4IntroGoblin>();
  kinds.add<Dropcoin>();
  kinds.add<Kelmcoin>();

  kinds.add<EndgameFadeout>();
  kinds.add<EndgameFadein>();
  kinds.add<KelmEndgame>();
  kinds.add<EndPlayertext2>();
  kinds.add<EndgameControl>();
  kinds.add<EndgameWell>();

  kinds.add<CameraIntro>();
  kinds.add<IntroKelm>();
  kinds.add<ZZz>();
  kinds.add<IntroGoblin>();
  kinds.add<IntroSatchel>();
  // One satchel, two kinds: the goblin's touch turns IntroSatchel into this one through become, so
  // lying and carried are separate classes.
  kinds.add<IntroSatchelGob>();
  kinds.add<IntroWtf>();
  kinds.add<IntroGoblinJump>();
  // IntroSpeaker, the base of this kind and of IntroGenie and GenieDissapear, has no entry, as its
  // protected constructor lets it serve only as a base.
  kinds.add<KelmIntroJump>();
  kinds.add<IntroWell>();
  kinds.add<IntroGenieAppear>();
  kinds.add<IntroGenie>();
  kinds.add<GenieDissapear>();

  kinds.add<TutorialWood>();
  kinds.add<TutorialKelm>();
  kinds.add<TutorialKelmDead>();
  kinds.add<TutorialButton>();
  kinds.add<TutorialArrow>();
  kinds.add<TutorialSpike>();
  kinds.add<TutorialTrigger>();

  kinds.add<TrailerKelm>();
  kinds.add<TrailerThief>();
  kinds.add<TrailerText>();
  kinds.add<TrailerCoin>();
  kinds.add<TrailerCamera>();
  kinds.add<TrailerKelmRun>();
  kinds.add<TrailerCoinSpawn>();
  kinds.add<TrailerEyes>();

  kinds.add<PlayerTry>();
  kinds.add<PlayerAlphaend>();
  kinds.add<SlimeBossAlphaend>();
}

}  // namespace tolvane
