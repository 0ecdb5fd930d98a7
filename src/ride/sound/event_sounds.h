// The single sounds of a ride: stars, mines, explosions, portals, knocks and wounds.
#pragma once

namespace kestrane::ride {

class Ride;

/// Listens for as long as the ride's scene lasts.
void play_event_sounds(Ride& ride);

}  // namespace kestrane::ride
