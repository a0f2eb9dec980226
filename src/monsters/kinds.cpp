#include "monsters/kinds.h"

#include "monsters/enemy.h"
#include "runtime/world/kinds.h"

namespace tolvane {

void add_monsters_kinds(KindList& kinds) {
  kinds.add<Enemy>();
  kinds.add<EnemyCorpse>();
  kinds.add<EnemyDeadPiece>();
}

}  // namespace tolvane
