// Weak identity: what lets a Ref or a Delegate know that its target has gone. Main thread only.
#pragma once

#include <cstdint>

// Names one object for as long as it lives. Trivially copyable, and safe to keep for ever.
class Lifetime {
 public:
  constexpr Lifetime() = default;

  bool IsAlive() const { return _generations[_slot] == _generation; }
  // False for a default Lifetime, which never named anything.
  bool WasEverAlive() const { return _slot != 0; }
  // Unique within the run.
  std::uint64_t Id() const { return std::uint64_t{_generation} << 32 | _slot; }

  friend bool operator==(Lifetime, Lifetime) = default;

 private:
  friend class Tracked;

  static Lifetime Begin();
  void End() const;

  static const std::uint32_t* _generations;

  std::uint32_t _slot = 0;
  std::uint32_t _generation = 0;
};

// Base of everything that a Ref can point at or a Delegate can call. Interfaces do not derive from
// it; the classes that implement them do. A copy is a new object with an identity of its own.
class Tracked {
 public:
  Lifetime Life() const { return _life; }

 protected:
  Tracked() = default;
  Tracked(const Tracked&) {}
  Tracked& operator=(const Tracked&) { return *this; }
  ~Tracked() { _life.End(); }

 private:
  Lifetime _life = Lifetime::Begin();
};
