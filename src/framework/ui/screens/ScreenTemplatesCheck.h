#pragma once

namespace throng {

class TypeRegistry;

/// That every screen class that the engine has registered beyond those of `library` has a template named after it,
/// which the screens' manager makes it from: without one, the screen fails only when something opens it. A class that
/// another registered screen derives from is a base, and needs none; a library may hold screens that a game never
/// opens. Each fault is logged; returns whether there were none.
bool CheckScreenTemplates(const TypeRegistry& library);

}  // namespace throng
