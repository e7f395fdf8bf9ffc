/*
 * Ties the names used in clip data to an event's fields.
 */
#include "engine/animation/AnimationEvent.h"

#include "engine/data/Fields.h"

namespace throng {

void AnimationEvent::Describe(Fields& fields) {
    fields("time", Time);
    fields("function", Function);
    fields("text", Text);
}

}  // namespace throng
