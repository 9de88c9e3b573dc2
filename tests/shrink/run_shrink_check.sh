#!/usr/bin/env bash
# Proves the consumer rules (java/proguard-rules.pro) with a real shrinker: the
# check application and the library's jar are shrunk, optimized and obfuscated
# together by ProGuard, keeping only the application's main plus those rules,
# as an Android release build would; then the shrunk build runs against the
# shipped library under -Xcheck:jni and must answer exactly what the unshrunk
# build answered.
#
#   run_shrink_check.sh <java> <proguard.jar> <work dir> <library dir>
#                       <platform API jar> <application jar> <library jar>
#                       <consumer rules> <main class>
#
# Fails on a non-zero exit of either run (an exception nobody caught), any
# CheckJNI warning, a native method of the jar the application never calls, a
# shrink that renamed nothing the rules leave free, or a transcript of the
# shrunk build that differs.
set -uo pipefail

java=$1 proguard_jar=$2 work=$3 library_dir=$4 platform_api=$5
app_jar=$6 library_jar=$7 consumer_rules=$8 main=$9
jdk_bin=$(dirname "$(readlink -f "$java")")

fail() {
  echo "run_shrink_check: $*" >&2
  exit 1
}

# run_app <name> <class path> [JVM options...]: the application's output in
# $work/<name>.txt.
run_app() {
  local name=$1 classpath=$2 output="$work/$1.txt"
  shift 2
  "$java" -Xcheck:jni "$@" -Djava.library.path="$library_dir" -cp "$classpath" "$main" \
    >"$output" 2>&1
  local status=$?
  if ((status != 0)); then
    cat "$output"
    fail "the $name application exited with status $status"
  fi
  if grep -E 'WARNING|FATAL ERROR' "$output"; then
    fail "-Xcheck:jni reported misuse of JNI by the $name application (above)"
  fi
}

# Class.method of every native method the library's jar declares.
declared_natives() {
  local classes
  classes=$("$jdk_bin/jar" tf "$library_jar" | sed -n 's|\.class$||p' | tr / .)
  # shellcheck disable=SC2086 # one argument per class
  "$jdk_bin/javap" -p -cp "$library_jar" $classes | awk '
    /^[^ ].* (class|interface) / {
      for (i = 1; i < NF; i++) if ($i == "class" || $i == "interface") className = $(i + 1)
      sub(/<.*/, "", className)
    }
    / native / {
      name = $0; sub(/\(.*/, "", name); n = split(name, words, " ")
      print className "." words[n]
    }' |
    sort -u
}

# Class.method of every native method the JVM linked in the unshrunk run.
linked_natives() {
  sed -n 's/.*Dynamic-linking native method \([^ ]*\) .*/\1/p' "$work/linked.txt" | sort -u
}

{ rm -rf "$work" && mkdir -p "$work"; } || fail "cannot make $work"

run_app unshrunk "$app_jar:$library_jar" -Xlog:jni+resolve=debug:file="$work/linked.txt"
declared_natives >"$work/declared-natives.txt"
uncalled=$(linked_natives | comm -23 "$work/declared-natives.txt" - | paste -sd " ")
[[ -s "$work/declared-natives.txt" ]] || fail "no native method found in $library_jar"
[[ -z "$uncalled" ]] || fail "the application never calls these native methods: $uncalled"
echo "natives: the application calls all $(wc -l <"$work/declared-natives.txt")" \
  "native methods of the jar"

# The platform is the Java 8 API both jars were compiled against. Every
# reference must resolve in it: no -dontwarn, so any that does not fails here.
"$java" -jar "$proguard_jar" -verbose \
  -injars "$app_jar" -injars "$library_jar(!META-INF/**)" -outjars "$work/shrunk.jar" \
  -libraryjars "$platform_api" \
  -keep "public class $main { public static void main(java.lang.String[]); }" \
  -include "$consumer_rules" \
  -optimizationpasses 3 -allowaccessmodification -repackageclasses '' \
  -printmapping "$work/mapping.txt" \
  >"$work/proguard.txt" 2>&1 || {
  cat "$work/proguard.txt"
  fail "ProGuard failed"
}

# What the shrink did, so that a run shows it did shrink and obfuscate.
awk '/Original number of library classes/ { platform = $NF }
     /Final number of library classes/ { used = $NF }
     /Original number of program classes/ && !before { before = $NF }
     /Final number of program classes/ { after = $NF }
     /merged classes/ { merged += $NF }
     /inlined (short|unique) method calls/ { inlined += $NF }
     END { printf "ProGuard: %d of %d platform classes referenced; program classes %d in, " \
                  "%d out (%d merged); %d method calls inlined\n",
                  used, platform, before, after, merged, inlined }' \
  "$work/proguard.txt"
awk '/^[^ ].* -> .*:$/ { classes++; if ($1 != substr($3, 1, length($3) - 1)) renamedClasses++ }
     /^    / { members++; name = $2; sub(/\(.*/, "", name); if (name != $NF) renamedMembers++ }
     END { printf "mapping: %d classes left, %d renamed; %d members left, %d renamed\n",
                  classes, renamedClasses, members, renamedMembers }' "$work/mapping.txt"
release=$(sed -n 's/^com\.razazozovu\.postprocess\.gen\.NativeRelease -> \(.*\):$/\1/p' \
  "$work/mapping.txt")
[[ -n "$release" && "$release" != com.razazozovu.postprocess.gen.NativeRelease ]] ||
  fail "NativeRelease, which no rule keeps, was not renamed: the jar was not obfuscated"
echo "mapping: com.razazozovu.postprocess.gen.NativeRelease -> $release"

run_app shrunk "$work/shrunk.jar"
diff -u "$work/unshrunk.txt" "$work/shrunk.txt" ||
  fail "the shrunk application answered differently (- unshrunk, + shrunk)"
echo "transcripts identical: $(wc -l <"$work/shrunk.txt") lines, in $work"
