#pragma once

// Bodies, colliders, joints and queries.
#include "engine/physics/Collider.h"
#include "engine/physics/Joint.h"
#include "engine/physics/Queries.h"
#include "engine/physics/Rigidbody.h"
