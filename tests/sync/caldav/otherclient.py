#!/usr/bin/python3
"""Another CalDAV client for sync tests, through python3-caldav.

otherclient.py put COLLECTION USER PASSWORD      saves the calendar text read from standard input
otherclient.py list COLLECTION USER PASSWORD     prints every VTODO (completed ones too) as JSON, one
                                                 object per VTODO with its properties as written there
"""
import json
import sys

import caldav
import icalendar


def main():
    command, url, user, password = sys.argv[1:5]
    client = caldav.DAVClient(url=url, username=user, password=password)
    calendar = client.calendar(url=url)
    if command == "put":
        calendar.save_todo(sys.stdin.read())
        return 0
    if command == "list":
        todos = []
        for todo in calendar.todos(include_completed=True):
            for component in icalendar.Calendar.from_ical(todo.data).walk("VTODO"):
                todos.append({name: component[name].to_ical().decode() for name in component
                              if hasattr(component[name], "to_ical")})
        todos.sort(key=lambda t: (t.get("UID", ""), t.get("STATUS", "")))
        json.dump(todos, sys.stdout, indent=1, sort_keys=True)
        return 0
    print("unknown command " + command, file=sys.stderr)
    return 2


if __name__ == "__main__":
    sys.exit(main())
