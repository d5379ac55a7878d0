namespace playtest {}
