/*
 * Settles a chapter's origin once, on waking, so a primary task assigned later does not move it.
 */
#include "tasks/chapter_table.h"

#include "tasks/village/task_object.h"

void Chapter::OnWake() { Origin = _primaryTask ? _primaryTask->Object() : Object(); }
