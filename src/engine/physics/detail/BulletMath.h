/*
 * Converts vectors, rotations and poses between the engine's types and Bullet's, component by
 * component.
 */
#pragma once

#include <LinearMath/btTransform.h>

#include "engine/physics/detail/Geometry.h"

namespace engine::physics {

inline btVector3 ToBt(Vec3 v) { return {v.x, v.y, v.z}; }
inline btQuaternion ToBt(Quat q) { return {q.x, q.y, q.z, q.w}; }
inline btTransform ToBt(const Pose& pose) { return btTransform(ToBt(pose.rotation), ToBt(pose.position)); }
inline Vec3 FromBt(const btVector3& v) { return {v.x(), v.y(), v.z()}; }
// Quat is built with w first, while Bullet's constructor takes it last.
inline Quat FromBt(const btQuaternion& q) { return {q.w(), q.x(), q.y(), q.z()}; }

}  // namespace engine::physics
