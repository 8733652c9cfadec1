#pragma once

// How a notes file is written: Windows-1252 as a rule, UTF-8 with a byte-order mark when the text
// would not come back exactly in Windows-1252.
enum class NotesFileEncoding { Windows1252, Utf8WithBom };
