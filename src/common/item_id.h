// The identity of a project item (a dataset, a template or a plot): given by
// the project when the item joins it, never reused while the project lives,
// and not written to project files. Windows map it to their own handles.
#pragma once

enum class ItemId : int { None = 0 };
