/*
 * Registers the note component, which has no behaviour of its own.
 */
#include "Modules/EditorGoodies/Comment.h"

namespace Tandwick {

REGISTER_COMPONENT(Comment);

}  // namespace Tandwick
