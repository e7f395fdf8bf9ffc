#pragma once

#include "framework/save/DataSaverSingleton.h"

namespace throng {

/// The common base of the managers that keep something the player owns.
template <class H>
class ResourceSingleton : public DataSaverSingleton<H> {};

/// A manager that rewards can add to and take from, in amounts of type A.
template <class U, class A>
class ResourceHandler : public ResourceSingleton<U> {
public:
    virtual void AddResource(A addData) = 0;
    virtual void RemoveResource(A removeData) = 0;
};

}  // namespace throng
