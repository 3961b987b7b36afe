#pragma once
// What the window's presses and loaded form files draw on, built in one place so that each of them sees
// the same clock, data directory, MAC registry and RouterOS version.
#include "app/RouterOsChoice.hpp"
#include "forms/data_dir.hpp"
#include "forms/env.hpp"
#include "script/random.hpp"
#include "script/ros_date.hpp"

namespace vorlix {

// The environment of a press in the window now: `random` (the caller's, which outlives the Env), the
// local time, the user's data directory, the MAC registry and the RouterOS version they chose.
inline Env windowEnv(RandomSource& random) {
    return Env{random, local_now(), data_dir(), mac_registry_setting(), windowRouterOs()};
}

}  // namespace vorlix
