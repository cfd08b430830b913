/*
 * Gives each object a registry slot and a run-wide number for its lifetime. A slot is registered
 * in the constructor, marked dead on destroy and released in the destructor, after which Register
 * may hand it out again under a new generation.
 */
#include "engine/core/Object.h"

#include "engine/core/Routine.h"

namespace engine {
namespace {
int g_nextInstanceId = 1;
}

ObjectId ObjectRegistry::Register(Object* object) {
    std::uint32_t index;
    if (!free_.empty()) {
        index = free_.back();
        free_.pop_back();
    } else {
        index = static_cast<std::uint32_t>(slots_.size());
        slots_.push_back({});
    }
    Slot& s = slots_[index];
    s.object = object;
    // A handle {3, 1} stops matching once slot 3 is reused as {3, 2}. On wrap-around 0 is skipped,
    // because it means null.
    s.generation = s.generation + 1 == 0 ? 1 : s.generation + 1;
    s.alive = true;
    return {index, s.generation};
}

void ObjectRegistry::MarkDead(ObjectId id) {
    if (id.index < slots_.size() && slots_[id.index].generation == id.generation) slots_[id.index].alive = false;
}

void ObjectRegistry::Release(ObjectId id) {
    if (id.index >= slots_.size() || slots_[id.index].generation != id.generation) return;
    Slot& s = slots_[id.index];
    s.object = nullptr;
    s.alive = false;
    free_.push_back(id.index);
}

std::size_t ObjectRegistry::LiveCount() {
    std::size_t n = 0;
    for (const Slot& s : slots_) n += s.alive ? 1 : 0;
    return n;
}

Object::Object() : id_(ObjectRegistry::Register(this)), instanceId_(g_nextInstanceId++) {}

Object::~Object() {
    // Normally destroy has cancelled them already; whatever is left must never resume into freed memory.
    for (RoutineState* s = routines_; s;) {
        // Read before the links are cleared, or the walk would end after one entry.
        RoutineState* next = s->ownerNext;
        s->ownerObject = nullptr;
        s->ownerPrev = s->ownerNext = nullptr;
        s->cancelled = true;
        s = next;
    }
    routines_ = nullptr;
    ObjectRegistry::Release(id_);
}

}  // namespace engine
