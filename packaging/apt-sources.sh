# What this machine's apt sources say about Debian, so that no script here writes a host down: a
# school's machine may reach its packages through its own mirror or proxy. Sourced, not run.
# shellcheck shell=bash

# Prints this machine's package sources for one Debian release as deb822 stanzas of Types
# deb-src: every enabled binary entry (one-line lists and deb822 files alike) with its URIs,
# those of its suites that belong to the release (CODENAME and CODENAME-*), its components and
# its key. Other suites are left out: third-party archives seldom publish sources, and one
# missing index makes `apt-get update` fail. Prints nothing when no entry matches.
#
#   deb_src_sources APT_DIR CODENAME     (APT_DIR is /etc/apt but in tests)
deb_src_sources() {
    local dir=$1 codename=$2 file
    local files=()
    [ -f "$dir/sources.list" ] && files+=("$dir/sources.list")
    # The order apt reads them in, which decides which entry comes first.
    for file in "$dir"/sources.list.d/*; do
        case $file in *.list | *.sources) [ -f "$file" ] && files+=("$file") ;; esac
    done
    [ ${#files[@]} -gt 0 ] || return 0
    awk -v codename="$codename" '
        function in_release(suite) {
            return suite == codename || index(suite, codename "-") == 1
        }
        # The suites of the release among a space-separated list, or "" for none.
        function release_suites(list,    n, i, all, kept) {
            n = split(list, all, /[ \t\n]+/)
            kept = ""
            for (i = 1; i <= n; i++)
                if (all[i] != "" && in_release(all[i])) kept = kept (kept == "" ? "" : " ") all[i]
            return kept
        }
        function one_line(s) { gsub(/[ \t\n]+/, " ", s); sub(/^ /, "", s); sub(/ $/, "", s); return s }
        function emit(uris, suites, components, signed_by, trusted) {
            print "Types: deb-src"
            print "URIs: " uris
            print "Suites: " suites
            if (components != "") print "Components: " components
            # A key written into the stanza keeps its continuation lines.
            if (signed_by != "") print "Signed-By:" (signed_by ~ /^\n/ ? "" : " ") signed_by
            if (trusted != "") print "Trusted: " trusted
            print ""
        }

        # deb822: stanzas split by blank lines; field names in any case; a line that starts with
        # a space continues the field before it.
        function flush(    suites) {
            if (("types" in f) && (" " one_line(f["types"]) " ") ~ / deb / &&
                tolower(one_line(f["enabled"])) != "no" &&
                (suites = release_suites(f["suites"])) != "")
                emit(one_line(f["uris"]), suites, one_line(f["components"]),
                     f["signed-by"], one_line(f["trusted"]))
            delete f
            field = ""
        }
        FNR == 1 { if (deb822) flush(); deb822 = FILENAME ~ /\.sources$/ }
        deb822 && /^#/ { next }
        deb822 && /^[ \t]*$/ { flush(); next }
        deb822 && /^[ \t]/ { if (field != "") f[field] = f[field] "\n" $0; next }
        deb822 {
            colon = index($0, ":")
            if (colon == 0) next
            field = tolower(substr($0, 1, colon - 1))
            f[field] = substr($0, colon + 1)
            sub(/^[ \t]+/, "", f[field]); sub(/[ \t]+$/, "", f[field])
            next
        }

        # One-line: deb [ options ] URI SUITE COMPONENT...
        {
            line = $0
            sub(/#.*/, "", line)
            if (line !~ /^[ \t]*deb[ \t]/) next
            sub(/^[ \t]*deb[ \t]+/, "", line)
            signed_by = trusted = ""
            if (line ~ /^\[/) {
                close_at = index(line, "]")
                if (close_at == 0) next
                n = split(substr(line, 2, close_at - 2), options, /[ \t]+/)
                for (i = 1; i <= n; i++) {
                    if (options[i] ~ /^signed-by=/) signed_by = substr(options[i], 11)
                    if (options[i] ~ /^trusted=/) trusted = substr(options[i], 9)
                }
                line = substr(line, close_at + 1)
            }
            n = split(one_line(line), words, " ")
            if (n < 2 || !in_release(words[2])) next
            components = ""
            for (i = 3; i <= n; i++) components = components (i > 3 ? " " : "") words[i]
            emit(words[1], words[2], components, signed_by, trusted)
        }
        END { if (deb822) flush() }
    ' "${files[@]}"
}

# The first URI this machine uses for the release itself (not its -updates or -security), for
# debootstrap.
#
#   debian_mirror APT_DIR CODENAME
debian_mirror() {
    deb_src_sources "$1" "$2" | awk -v codename="$2" '
        /^URIs: / { split(substr($0, 7), uris, " ") }
        /^Suites: / && (" " substr($0, 9) " ") ~ (" " codename " ") { print uris[1]; exit }'
}
