/*
 * Gives a destroyed object's slot back, unless its handle is already empty.
 */
#include "engine/object/Object.h"

namespace engine {

Object::~Object() {
    if (handle_.slot != 0) ObjectRegistry::Release(handle_);
}

}  // namespace engine
