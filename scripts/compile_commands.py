"""What a build folder compiles, as the compile_commands.json that CMake writes into it lists it."""
import json
import os
import re
from pathlib import Path

OUTPUT = re.compile(r"\s-o\s+(\S+)")


def compiled(folder):
    """Each object that the compile commands of `folder` make, with the file that it is compiled from; None where the
    folder has no compile_commands.json. An object or a unit that a build left behind, as after a source was removed,
    is not listed."""
    commands = folder / "compile_commands.json"
    if not commands.exists():
        return None
    found = {}
    for entry in json.loads(commands.read_text()):
        if output := OUTPUT.search(entry["command"]):
            found[Path(os.path.normpath(Path(entry["directory"]) / output[1]))] = Path(entry["file"])
    return found
