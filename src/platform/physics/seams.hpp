#pragma once

class b2Contact;

namespace inkpaw {

/// Whether a ball touches a piece only where it joins another piece of the same collider, which is nearer to the ball.
/// Such a corner is not on the collider's true surface, and would trip the ball as it rolls by.
bool IsOnSeam(b2Contact& contact);

}  // namespace inkpaw
