// The keys of a ride: throttle, brake and lean, and on a desktop camera, restart, bail-out and pause.
#pragma once

namespace kestrane::ride {

class Camera;
class Ride;

/// Listens for as long as the ride's scene lasts.
void listen_to_keys(Ride& ride, Camera& camera);

}  // namespace kestrane::ride
