/*
 * Enters the monsters, and the objects that go with them, into the list of kinds.
 * `add_monsters_kinds()` makes one `add` call per class with the type as template argument, so
 * each class has to be declared by an include above. Bases that exist to be derived from, such as
 * `Hopper`, `TimedHopper`, `Spore`, `Flame` and `MechFlyer`, have no entry, since their protected
 * constructors leave them to their subclasses. A new concrete kind is added by including its
 * header and giving it a line in the matching group.
 */
#include "monsters/kinds.h"

#include "monsters/bosses/beholder_boss.h"
#include "monsters/bosses/boss.h"
#include "monsters/bosses/driller.h"
#include "monsters/bosses/reaper_boss.h"
#include "monsters/bosses/slime_boss.h"
#include "monsters/chargers/chargers.h"
#include "monsters/enemy.h"
#include "monsters/flyers/bats.h"
#include "monsters/flyers/eyes.h"
#include "monsters/flyers/floaters.h"
#include "monsters/flyers/jellyfish.h"
#include "monsters/flyers/sleepers.h"
#include "monsters/ground_monster.h"
#include "monsters/hoppers/candle_girls.h"
#include "monsters/hoppers/flames.h"
#include "monsters/hoppers/jumper.h"
#include "monsters/hoppers/plain_hoppers.h"
#include "monsters/hoppers/spores.h"
#include "monsters/minibosses/minibosses.h"
#include "monsters/shooters/mech_flyers.h"
#include "monsters/shooters/miniboss_slime.h"
#include "monsters/shooters/shots.h"
#include "monsters/shooters/still_shooters.h"
#include "monsters/shooters/turrets.h"
#include "monsters/skeletons/skeletons.h"
#include "monsters/walkers/crabs.h"
#include "monsters/walkers/jack.h"
#include "monsters/walkers/mummy.h"
#include "monsters/walkers/scorpions.h"
#include "monsters/walkers/slimes.h"
#include "monsters/walkers/wraiths.h"
#include "monsters/worms/worms.h"
#include "runtime/world/kinds.h"

namespace tolvane {

void add_monsters_kinds(KindList& kinds) {
  // These two are bases of other monsters and also kinds in their own right.
  kinds.add<Enemy>();
  kinds.add<GroundMonster>();
  // What a death leaves: both are plain entities, not enemies, and remove themselves when their
  // animation ends.
  kinds.add<EnemyCorpse>();
  kinds.add<EnemyDeadPiece>();

  kinds.add<SlimeBasic>();
  kinds.add<SlimeBasic2>();
  kinds.add<SlimeAdv>();
  kinds.add<MobSlime>();
  kinds.add<Scorpion>();
  kinds.add<ScorpionAdv>();
  kinds.add<ScorpionEvil>();
  kinds.add<Crab>();
  kinds.add<BigCrab>();
  kinds.add<Jack>();
  kinds.add<Mummy>();
  kinds.add<Bandage>();
  kinds.add<Wraith>();
  kinds.add<EvilWraith>();

  kinds.add<TempleBug>();
  kinds.add<CaveBug>();
  kinds.add<Worm>();
  kinds.add<Sandworm>();
  kinds.add<CemeteryWorm>();
  kinds.add<Skeleton>();
  kinds.add<SkeletonAdv>();

  kinds.add<SlimeJumper>();
  kinds.add<GhostSlime>();
  kinds.add<TableGreen>();
  kinds.add<TableGray>();
  kinds.add<CandleGirl>();
  kinds.add<CandleGirlAdv>();
  // The flames are hazards rather than monsters, but are listed beside the girls who lob them.
  kinds.add<CandleGirlFire>();
  kinds.add<CandleGirlAdvFire>();
  kinds.add<MushGreen>();
  kinds.add<MushBlue>();
  kinds.add<MushRed>();
  kinds.add<Jumper>();

  kinds.add<Book>();
  kinds.add<Banshee>();
  kinds.add<Ghost>();
  kinds.add<Crow>();
  kinds.add<Bat>();
  kinds.add<BatRoam>();
  kinds.add<CaveBat>();
  kinds.add<EvilBat>();
  kinds.add<BeholderBasic>();
  kinds.add<BeholderAdv>();
  kinds.add<Jellyfish>();
  kinds.add<BookIdle>();
  kinds.add<GhostIdle>();
  kinds.add<MechTurret>();
  kinds.add<MechTurret2>();
  kinds.add<CaveMech>();
  kinds.add<CaveMech2>();
  kinds.add<Mechfly>();
  kinds.add<Mechfly2>();
  kinds.add<EvilBall>();
  kinds.add<CrystalBird>();
  kinds.add<Cauldron>();
  // A `Walker` by its base class, though it stands among the shooters.
  kinds.add<MinibossSlime>();
  kinds.add<ParMechshot>();
  kinds.add<MechShot>();
  kinds.add<MechShot2>();
  kinds.add<CaveMechShot>();
  kinds.add<EvilBallFire>();
  kinds.add<BirdShot>();

  kinds.add<Bloodghost>();
  // A bare marker entity with no behaviour of its own.
  kinds.add<SpawnBloodghost>();
  kinds.add<ShadowBat>();
  // Lasts only for its `create()`, where it turns into a `ShadowBat` or removes itself.
  kinds.add<MinibossSpawner>();
  kinds.add<ShadowWorm>();

  kinds.add<Boss>();
  kinds.add<BossDefeat>();
  kinds.add<SlimeBoss>();
  kinds.add<SlimeBossDead2>();
  kinds.add<MiniSlime>();
  kinds.add<BeholderBoss>();
  kinds.add<BeholderShotStart>();
  kinds.add<BeholderShot>();
  kinds.add<BeholderBossDead>();
  kinds.add<Driller>();
  kinds.add<DrillerDrill>();
  kinds.add<DrillerShot>();
  kinds.add<DrillDead>();
  kinds.add<DrillerDead>();
  kinds.add<ReaperAppear>();
  kinds.add<ReaperBossAppear>();
  kinds.add<ReaperBoss>();
  kinds.add<ReaperFire>();
  kinds.add<ReaperBossDead>();
  kinds.add<ReaperBallDestroy>();
}

}  // namespace tolvane
