#pragma once

#include <cstdint>

namespace throng {

/// Names one Tracked object for ever: a slot of the table of living objects, and the generation that the slot had.
struct Identity {
    std::uint32_t Slot = 0;
    std::uint32_t Generation = 0;

    bool IsSet() const { return Generation != 0; }
    bool IsAlive() const { return IsSet() && _generations[Slot] == Generation; }
    bool operator==(const Identity&) const = default;

private:
    friend class Tracked;
    static std::uint32_t* _generations;
};

/// The base of whatever a Ref can point at or an Action can be bound to. A copy is another object.
class Tracked {
public:
    virtual ~Tracked() { Expire(); }

    Identity Id() const { return _id; }
    /// False from the moment the object counts as destroyed, which may be before its memory goes.
    bool IsAlive() const { return _id.IsAlive(); }

protected:
    Tracked() { TakeNewIdentity(); }
    Tracked(const Tracked&) : Tracked() {}
    Tracked& operator=(const Tracked&) { return *this; }

    /// Makes every Ref to this object null and every Action bound to it idle.
    void Expire();
    void TakeNewIdentity();

private:
    Identity _id;
};

/// A member for owners that start over, as a pooled object or a level does: Renew drops all that was bound to it.
class Lifetime : public Tracked {
public:
    void Renew() { TakeNewIdentity(); }
};

}  // namespace throng
