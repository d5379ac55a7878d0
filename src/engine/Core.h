#pragma once

// What nearly every component uses.
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/core/Template.h"
#include "engine/tween/Tween.h"
