/*
 * Adds the frame's entity classes to the list it is given, in one pass without conditions. The
 * same classes go in for any edition: which HUD a run gets, for instance, is settled later by what
 * is spawned, as HudPick shows. Nothing is kept here between calls.
 */
#include "frame/kinds.h"

#include "frame/contracts.h"
#include "frame/effects/dust.h"
#include "frame/effects/item_taken.h"
#include "frame/effects/particle_burst.h"
#include "frame/effects/tap_particle_burst.h"
#include "frame/fades/fades.h"
#include "frame/fades/return_to_hub.h"
#include "frame/hud/room_title.h"
#include "frame/hud/touch_hud.h"
#include "frame/run/camera.h"
#include "frame/run/game_control.h"
#include "frame/run/rogue_rooms.h"
#include "frame/saves/upgrade_file.h"
#include "frame/scenery/lamps.h"
#include "frame/scenery/light_map.h"
#include "frame/scenery/ornaments.h"
#include "frame/scenery/sky.h"
#include "frame/scenery/water.h"
#include "frame/solid.h"
#include "frame/speech/speech_boxes.h"
#include "frame/startup/startup.h"
#include "runtime/world/kinds.h"

namespace tolvane {

void add_frame_kinds(KindList& kinds) {
  // The frame's own code leans on these three types: the camera and the HUD follow the Hero, the
  // boss bar casts to Foe, and ads are shown only where a PhoneServices exists.
  kinds.add<Hero>();
  kinds.add<Foe>();
  kinds.add<PhoneServices>();
  kinds.add<Solid>();
  kinds.add<Platform>();
  kinds.add<EnemyBlocker>();
  kinds.add<JumpMarker>();
  kinds.add<SparkleMarker>();

  kinds.add<GameControl>();
  kinds.add<Camera>();
  kinds.add<ScreenShake>();
  kinds.add<RogueRoomRoll>();
  kinds.add<Logo>();
  kinds.add<AudioLoader>();
  kinds.add<DbLoad>();

  // Its constructor is protected, so play uses Hud or TouchHud, which both derive from it.
  kinds.add<HudBase>();
  kinds.add<Hud>();
  kinds.add<TouchHud>();
  kinds.add<HudPick>();
  kinds.add<TouchControls>();
  kinds.add<RoomText2>();

  kinds.add<TypewriterBox>();
  kinds.add<PlayerText2>();
  kinds.add<PlayerText>();
  kinds.add<ReaperTalk>();
  kinds.add<PlayerTextbox>();
  kinds.add<TextboxAlphaend>();
  kinds.add<TextSpawn>();
  kinds.add<ReaperTextShop>();

  kinds.add<Fade>();
  kinds.add<FadeIn>();
  kinds.add<FadeInEnd>();
  kinds.add<FadeInStage>();
  kinds.add<FadeInToStart>();
  kinds.add<Fadeout>();
  kinds.add<Fadeoutbackup>();
  kinds.add<SetView>();
  kinds.add<GameOverRestart>();

  kinds.add<LightMap>();
  kinds.add<Darkness>();
  // Torch and Candlelight, like Dust further down, are among the kinds that
  // GameControl::begin_step culls outside the view.
  kinds.add<Torch>();
  kinds.add<TorchStable>();
  kinds.add<Candlelight>();
  kinds.add<CaveLight>();
  kinds.add<CemeteryLight>();
  kinds.add<Picture>();
  kinds.add<PumkinFace1>();
  kinds.add<Doorshield>();
  kinds.add<Water>();
  kinds.add<WaterSplash>();
  kinds.add<Waterdrop>();
  kinds.add<Cloud>();
  kinds.add<Halfmoon>();
  kinds.add<Hclouds>();
  kinds.add<Rain>();
  kinds.add<TapParticleBurst>();

  kinds.add<Dust>();
  kinds.add<StartDust>();
  kinds.add<Sparkle>();
  kinds.add<ItemTaken>();
  kinds.add<ParticleBurst>();
}

}  // namespace tolvane
